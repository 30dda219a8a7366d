/*
 * Exercises the runtime's object model on small test classes. Events declared in per-class tables
 * get flat positions that count an ancestor's events first, checked both by static_assert and at
 * run time. Delegates attach, compare, detach and hold their targets weakly. Handlers named in a
 * class table take events before attached ones. The class registry, casts, weak references and the
 * main-thread check also behave as stated. Sender, LoudSender, SelfHeard and QuietSelfHeard form
 * one inheritance chain, and Receiver is the handler target. Tests that register classes or an
 * application object end with EndRuntime so that later tests start without them.
 */
#include <gtest/gtest.h>

#include <thread>

#include "RuntimeSession.h"
#include "eventloop/EventLoop.h"
#include "runtime/ClassInfo.h"
#include "runtime/Runtime.h"
#include "runtime/WeakRef.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

using namespace fw;

// A sender with two events and a receiver with handlers of two signatures.
class Sender : public Described<Sender, Object> {
 public:
  void Fire(std::int64_t value) { RaiseEvent(*this, ChangedEvent, value); }
  void Ping() { RaiseEvent(*this, PingEvent); }

  // Table order fixes the positions: Ping is 0 and Changed is 1, whatever order the event
  // constants below are declared in.
  static constexpr EventInfo kEvents[] = {{"Ping"}, {"Changed"}};
  static constexpr ClassInfo kClass{
      .name = "Sender", .base = &Object::kClass, .events = kEvents, .create = &Create<Sender>};
  // OwnEvent resolves the name against kClass in a constant expression, so a name missing from the
  // table fails to compile.
  static constexpr Event<Sender> PingEvent = OwnEvent<Sender>(kClass, "Ping");
  static constexpr Event<Sender, std::int64_t> ChangedEvent = OwnEvent<Sender, std::int64_t>(kClass, "Changed");
};

class LoudSender : public Described<LoudSender, Sender> {
 public:
  void Shout() { RaiseEvent(*this, ShoutEvent); }

  // A subclass's own events are numbered after all of its base's, so Shout is 2, following
  // Sender's two.
  static constexpr EventInfo kEvents[] = {{"Shout"}};
  static constexpr ClassInfo kClass{
      .name = "Tests.LoudSender", .base = &Sender::kClass, .events = kEvents, .create = &Create<LoudSender>};
  static constexpr Event<LoudSender> ShoutEvent = OwnEvent<LoudSender>(kClass, "Shout");
};

// The look-up at compile time gives what the run-time one gives below, and finds nothing where it finds nothing.
static_assert(Sender::PingEvent.position == 0 && Sender::ChangedEvent.position == 1);
static_assert(LoudSender::ShoutEvent.position == 2);
// A name may carry its declaring class as a qualifier or be bare, as "Changed" is.
static_assert(EventPositionOf(LoudSender::kClass, "Sender.Ping") == 0);
static_assert(EventPositionOf(LoudSender::kClass, "Changed") == 1);
static_assert(EventPositionOf(LoudSender::kClass, "LoudSender.Shout") == 2);
static_assert(EventCount(LoudSender::kClass) == 3);
// The qualifier must be the declaring class: LoudSender inherits Ping, yet "LoudSender.Ping" is
// not found.
static_assert(FindEventPosition(LoudSender::kClass, "LoudSender.Ping") < 0);
static_assert(FindEventPosition(Sender::kClass, "Shout") < 0);
static_assert(HasEventsInOrder(LoudSender::kClass, {"Sender.Ping", "Sender.Changed", "LoudSender.Shout"}));
// The list must cover every event, so naming two of the three fails.
static_assert(!HasEventsInOrder(LoudSender::kClass, {"Sender.Ping", "Sender.Changed"}));
// The list must also follow flat order, so swapping the first two fails.
static_assert(!HasEventsInOrder(LoudSender::kClass, {"Sender.Changed", "Sender.Ping", "LoudSender.Shout"}));

// A sender class that names its own handlers: of an inherited event and of its own.
class SelfHeard : public Described<SelfHeard, LoudSender> {
 public:
  void HeardPing() { ++pings; }
  void HeardShout() { ++shouts; }
  int pings = 0;
  int shouts = 0;

  // The positions come from the event constants: Ping is 0 and Shout is 2, as the static_assert in
  // the class-handler test checks.
  static constexpr ClassEventHandler kEventHandlers[] = {
      HandlesEvent<Sender::PingEvent, &SelfHeard::HeardPing>(),
      HandlesEvent<LoudSender::ShoutEvent, &SelfHeard::HeardShout>(),
  };
  static constexpr ClassInfo kClass{.name = "SelfHeard", .base = &LoudSender::kClass, .eventHandlers = kEventHandlers};
};

// A subclass that adds nothing: the handlers of its base's class reach it too.
class QuietSelfHeard : public Described<QuietSelfHeard, SelfHeard> {
 public:
  static constexpr ClassInfo kClass{.name = "QuietSelfHeard", .base = &SelfHeard::kClass};
};

class Receiver : public Object {
 public:
  void Changed(Ref<Sender> sender, std::int64_t value) {
    lastSender = sender;
    total += value;
  }
  void Ping(Ref<Sender>) { ++pings; }
  // The handler detaches itself from inside its own dispatch. The delegate is built anew and
  // matches the attached one by target and method.
  void DetachMyself(Ref<Sender> sender) {
    ++pings;
    RemoveEventHandler(*sender, Sender::PingEvent, Delegate(SharedAs<Receiver>(), &Receiver::DetachMyself));
  }
  Ref<Sender> lastSender;
  std::int64_t total = 0;
  int pings = 0;
};

TEST(Events, FlatPositionsCountTheAncestorsEventsFirst) {
  EXPECT_EQ(EventPosition(LoudSender::Description(), "Sender.Ping"), 0);
  EXPECT_EQ(EventPosition(LoudSender::Description(), "Changed"), 1);
  EXPECT_EQ(EventPosition(LoudSender::Description(), "LoudSender.Shout"), 2);
  EXPECT_EQ(EventCount(LoudSender::Description()), 3);
  EXPECT_EQ(EventNameAt(LoudSender::Description(), 2), "LoudSender.Shout");
  // Where the compile-time FindEventPosition gives a negative result, the run-time EventPosition
  // throws instead.
  EXPECT_THROW(EventPosition(LoudSender::Description(), "LoudSender.Ping"), RuntimeException);
}

TEST(Events, DelegatesAttachDetachCompareAndGetTheirSender) {
  auto sender = std::make_shared<LoudSender>();
  auto receiver = std::make_shared<Receiver>();
  sender->Fire(5);  // no handler: nothing happens
  RuntimeAddEventHandler(sender, Sender::ChangedEvent,
                         RuntimeCreateDelegate(receiver, &Receiver::Changed, "( Sender, Integer )", 1));
  sender->Fire(5);
  sender->Fire(2);
  EXPECT_EQ(receiver->total, 7);
  EXPECT_EQ(receiver->lastSender, sender);

  Delegate again(receiver, &Receiver::Changed);
  Delegate elsewhere(std::make_shared<Receiver>(), &Receiver::Changed);
  // Equality ignores the signature text and count passed to RuntimeCreateDelegate: the same target
  // and method compare equal.
  EXPECT_TRUE(again == RuntimeCreateDelegate(receiver, &Receiver::Changed, "", 0));
  EXPECT_FALSE(Delegate(receiver, &Receiver::Ping) == Delegate(receiver, &Receiver::DetachMyself));
  EXPECT_FALSE(again == elsewhere);
  // A second handler on an event that already has one throws rather than replacing the first.
  EXPECT_THROW(AddEventHandler(*sender, Sender::ChangedEvent, elsewhere), RuntimeException) << "one handler per event";

  RuntimeRemoveEventHandler(sender, Sender::ChangedEvent, elsewhere);  // not the attached one: stays
  EXPECT_TRUE(sender->HasEventHandler(Sender::ChangedEvent.position));
  RuntimeRemoveEventHandler(sender, Sender::ChangedEvent, again);  // a delegate made anew detaches
  EXPECT_FALSE(sender->HasEventHandler(Sender::ChangedEvent.position));
  sender->Fire(100);
  EXPECT_EQ(receiver->total, 7);
  // A nil target is refused when the delegate is made, not later when the event fires.
  EXPECT_THROW(RuntimeCreateDelegate(Ref<Receiver>(), &Receiver::Ping, "( Sender )", 1), NilObjectException);
}

TEST(Events, AHandlerMayDetachItselfAndHandlersHoldTheirTargetWeakly) {
  auto sender = std::make_shared<Sender>();
  auto receiver = std::make_shared<Receiver>();
  AddEventHandler(*sender, Sender::PingEvent, Delegate(receiver, &Receiver::DetachMyself));
  sender->Ping();
  sender->Ping();
  // The second Ping finds no handler, because the first one detached itself.
  EXPECT_EQ(receiver->pings, 1);

  std::weak_ptr<Receiver> watch = receiver;
  AddEventHandler(*sender, Sender::PingEvent, Delegate(receiver, &Receiver::Ping));
  // This was the only strong reference, so the receiver is destroyed at once.
  receiver = nullptr;
  EXPECT_TRUE(watch.expired()) << "the sender's handler does not keep the receiver alive";
  sender->Ping();  // its target is gone: nothing happens
}

TEST(Events, AClassHandlerTakesItsEventsOnEveryInstanceOfTheClassAndItsSubclasses) {
  static_assert(SelfHeard::kEventHandlers[0].position == 0 && SelfHeard::kEventHandlers[1].position == 2);
  auto receiver = std::make_shared<Receiver>();
  // QuietSelfHeard names no handlers of its own, so the counts below come from SelfHeard's table.
  auto self = std::make_shared<QuietSelfHeard>();
  AddEventHandler(*self, Sender::PingEvent, Delegate(receiver, &Receiver::Ping));
  AddEventHandler(*self, Sender::ChangedEvent, Delegate(receiver, &Receiver::Changed));
  self->Ping();
  self->Shout();
  self->Shout();
  self->Fire(3);
  EXPECT_EQ(self->pings, 1);
  EXPECT_EQ(self->shouts, 2);
  EXPECT_EQ(receiver->pings, 0) << "the class's handler comes before the one attached";
  EXPECT_EQ(receiver->total, 3) << "an event that the class does not handle reaches the attached one";
}

TEST(Classes, RegistryCastsAndWeakReferences) {
  RuntimeRegisterClass(LoudSender::Description());
  EXPECT_EQ(RuntimeLookupClass("Sender"), &Sender::Description()) << "the base first";
  // Registering the same class a second time is accepted without error.
  RuntimeRegisterClass(LoudSender::Description());
  EXPECT_EQ(RuntimeLookupClass("Tests.LoudSender"), &LoudSender::Description());

  Ref<Object> loud = RuntimeNewObject(LoudSender::Description());
  EXPECT_EQ(RuntimeCheckCast<Sender>(loud), loud) << "a subclass passes";
  // Casting a base-class object to its subclass throws IllegalCastException, while a nil reference
  // passes through as nil.
  EXPECT_THROW(RuntimeCheckCast<LoudSender>(RuntimeNewObject(Sender::Description())), IllegalCastException);
  EXPECT_EQ(RuntimeCheckCast<Sender>(nullptr), nullptr);
  EXPECT_THROW(RuntimeNewObject(RuntimeException::Description()), RuntimeException)
      << "exceptions are thrown, not made";

  auto weak = std::make_shared<WeakRef>();
  // Value follows the referent: it gives the same object while another reference holds it, and nil
  // once the last one is dropped.
  weak->Constructor(loud);
  EXPECT_EQ(weak->Value(), loud);
  loud = nullptr;
  EXPECT_EQ(weak->Value(), nullptr);
  // Ends the runtime so the registered classes do not carry into later tests.
  tembrel::test::EndRuntime();
}

TEST(MainThread, OnlyOnceAnApplicationExistsAndOnlyOffTheMainThread) {
  // Runs CheckMainThread on a new thread and returns the exception's message, or an empty string
  // when nothing is thrown.
  auto probe = [] {
    std::string message;
    std::thread([&] {
      try {
        CheckMainThread();
      } catch (const ThreadAccessingUIException& e) {
        message = e.Message();
      }
    }).join();
    return message;
  };
  EXPECT_EQ(probe(), "") << "no application object yet";
  _RuntimeRegisterAppObject(std::make_shared<Application>());
  EXPECT_EQ(probe(),
            "A thread has attempted to manipulate a user interface element. This can only be done from the "
            "application's main thread.");
  // The test's own thread, which registered the application object, passes the check.
  EXPECT_NO_THROW(CheckMainThread());
  tembrel::test::EndRuntime();
}

}  // namespace
