/*
 * Loads the HTML engine module from the application's directory the first time an engine is
 * requested. It looks up the module's factory and calls it to make each engine. A failed load is
 * reported once on stderr and leaves every later request without an engine.
 */
#include "HTMLEngineModule.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <cstdio>

#include "HTMLEngine.h"

namespace fw {

namespace {

void ReportMissingEngine(const std::string& path, const char* why) {
  std::fprintf(stderr, "HTMLViewer: no HTML engine, the viewer stays empty: cannot load %s: %s\n", path.c_str(),
               why ? why : "no reason given");
  std::fflush(stderr);
}

// The module stays loaded to the end: the media framework's threads run its code.
HTMLEngineFactory LoadFactory() {
  const std::string path = HTMLEngineModulePath();
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here; RTLD_LOCAL keeps
  // the module's symbols out of the global namespace.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    ReportMissingEngine(path, dlerror());
    return nullptr;
  }
  auto factory = reinterpret_cast<HTMLEngineFactory>(dlsym(module, kHTMLEngineFactoryName));
  if (!factory) ReportMissingEngine(path, dlerror());
  return factory;
}

}  // namespace

std::string HTMLEngineModulePath() {
  return (QCoreApplication::applicationDirPath() + QStringLiteral("/" TEMBREL_HTML_ENGINE_MODULE)).toStdString();
}

std::unique_ptr<HTMLEngine> CreateHTMLEngine(QWidget& parent) {
  // The static is initialized once, so the module is loaded once and a failure is not retried.
  static const HTMLEngineFactory factory = LoadFactory();
  if (!factory) return nullptr;
  return std::unique_ptr<HTMLEngine>(factory(&parent));
}

}  // namespace fw
