/*
 * Parses a received header block into a multimap keyed by name without regard to case, then
 * answers lookups by name and by position in that order. The constructor splits the block on the
 * line end chosen for it. It keeps an iterator to the last header added so that continuation lines
 * can extend that header. SetHeader and Value act on the whole run of entries whose names compare
 * equal.
 */
#include "InternetHeaders.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "../http/LineEnd.h"
#include "../runtime/ClassInfo.h"

namespace fw {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Strips only spaces and tabs from both ends, so "  text\t" becomes "text"; other whitespace
// stays.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

InternetHeaders::InternetHeaders(std::string_view lines) {
  const std::string_view lineEnd = ChooseLineEnd(lines);
  // end() means no header has been added yet, so a continuation line before the first header is
  // dropped. A line without ":" leaves this unchanged, so a continuation after such a line extends
  // the header before it.
  Entries::iterator last = entries_.end();
  while (!lines.empty()) {
    const std::size_t end = lines.find(lineEnd);
    const std::string_view line = lines.substr(0, end);
    // With no line end left, the rest of the block is the last line.
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + lineEnd.size());
    if (!line.empty() && IsBlank(line.front())) {
      if (last != entries_.end()) last->second.append(" ").append(Trim(line));
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // A multimap places the new entry after those with an equal name, so repeated headers keep
    // their received order and Value returns the first one.
    last = entries_.emplace(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
}

void InternetHeaders::SetHeader(std::string_view name, std::string_view value) {
  auto [first, end] = entries_.equal_range(name);
  entries_.erase(first, end);
  entries_.emplace(std::string(name), std::string(value));
}

std::string InternetHeaders::Value(std::string_view name) const {
  auto [first, end] = entries_.equal_range(name);
  return first == end ? std::string() : first->second;
}

std::string InternetHeaders::NameAt(std::int64_t index) const {
  auto it = At(index);
  return it == entries_.end() ? std::string() : it->first;
}

std::string InternetHeaders::ValueAt(std::int64_t index) const {
  auto it = At(index);
  return it == entries_.end() ? std::string() : it->second;
}

InternetHeaders::Entries::const_iterator InternetHeaders::At(std::int64_t index) const {
  // std::next walks the map, so each lookup by position takes linear time. With Count 3, index 3
  // gives end() and the callers return an empty string.
  if (index < 0 || index >= Count()) return entries_.end();
  return std::next(entries_.begin(), index);
}

bool InternetHeaders::LessIgnoringCase::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The cast to unsigned char keeps tolower's argument in range for bytes above 127. A prefix
    // sorts first, so "ab" < "ABC".
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace fw
