/*
 * Checks how values published on a numbered channel reach members of widgets that are known only
 * by name. Members are registered under a component and a member name, a receiver placed beside
 * the widget looks its target up by those names, and a publish on the channel then writes or calls
 * that member. Each test fills in its receivers, steps the runtime once so that they can bind and
 * register, and only then publishes.
 */
#include "game/driving_ui/hud_channels.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/game_parts.hpp"
#include "game/driving_ui/output_n.hpp"

namespace vex {
namespace {

// A widget of the test's own with a number, a switch and a value-less member.
class Lamp : public Behaviour {
 public:
  int level = 0;
  bool lit = false;
  int flashes = 0;
  void Flash() { ++flashes; }
};

class HudChannelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameParts();
    // The strings given here are the ones a receiver must carry. The lookup is by text, so a
    // member that is not registered cannot be bound.
    HandlerRegistry::RegisterMember<Lamp>("Lamp", "level", &Lamp::level);
    HandlerRegistry::RegisterMember<Lamp>("Lamp", "lit", &Lamp::lit);
    HandlerRegistry::RegisterMember<Lamp>("Lamp", "Flash", &Lamp::Flash);
  }
  // Puts a widget and its receiver on one object and hands the widget back through the last
  // pointer. The names must be final before the next runtime step, which is when the receiver
  // binds.
  template <class Widget>
  OutputN* Receiver(HudChannel channel, const char* component, const char* member, Widget** widget,
                    const char* format = "", const char* prefix = "") {
    GameObject* object = GameObject::Create(member);
    *widget = object->AddComponent<Widget>();
    auto* receiver = object->AddComponent<OutputN>();
    receiver->channel = channel;
    receiver->componentName = component;
    receiver->PropertyName = member;
    receiver->stringFormat = format;
    receiver->prefix = prefix;
    return receiver;
  }
  Runtime runtime{Runtime::Settings{true, 1.f / 60.f}};
};

TEST_F(HudChannelsTest, NumbersReachTextsAsFormattedTextAndOtherMembersConverted) {
  struct Case {
    const char* format;
    const char* prefix;
    float value;
    const char* shown;
  };
  // The prefix field ends up behind the number, as in "124 km/h". 2.25 under "0.0" gives 2.2, a
  // half going to the even digit, and "N0" writes 1234 without a thousands separator.
  const Case cases[] = {{"0", " km/h", 123.6f, "124 km/h"},
                        {"0.0", "", 2.25f, "2.2"},
                        {"F2", "", 1.5f, "1.50"},
                        {"", "", 0.5f, "0.5"},
                        {"N0", " m", 1234.4f, "1234 m"}};
  std::vector<Text*> texts;
  for (const Case& c : cases) {
    Text* text = nullptr;
    Receiver(HudChannel::ONE, "Text", "text", &text, c.format, c.prefix);
    texts.push_back(text);
  }
  Image* fill = nullptr;
  Receiver(HudChannel::ONE, "Image", "fillAmount", &fill);
  runtime.Step();

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Each publish reaches all five texts and the image, but only the text whose format belongs to
    // this value is compared.
    HudChannels::GetOrCreate().PublishFloat(HudChannel::ONE, cases[i].value);
    EXPECT_EQ(texts[i]->GetText(), cases[i].shown) << cases[i].format;
    // The image takes the number itself rather than text and holds it to at most 1, so 123.6 fills
    // it completely and 0.5 fills half.
    EXPECT_FLOAT_EQ(fill->FillAmount(), std::min(cases[i].value, 1.f));
  }
}

TEST_F(HudChannelsTest, DisabledReceiversMissValuesPublishedMeanwhile) {
  Lamp* lamp = nullptr;
  OutputN* receiver = Receiver(HudChannel::FIVE, "Lamp", "level", &lamp);
  runtime.Step();
  HudChannels& channels = HudChannels::GetOrCreate();

  receiver->SetEnabled(false);
  channels.PublishInt(HudChannel::FIVE, 7);
  // The 7 is lost for good: enabling the receiver again does not replay it, and the lamp changes
  // only with the next publish.
  EXPECT_EQ(lamp->level, 0);
  receiver->SetEnabled(true);
  channels.PublishInt(HudChannel::FIVE, 8);
  EXPECT_EQ(lamp->level, 8);

  // Delivery through the map must give a receiver the same result as the default way.
  channels.deliverThroughMap = true;
  channels.PublishInt(HudChannel::FIVE, 9);
  EXPECT_EQ(lamp->level, 9);
  channels.PublishFloat(HudChannel::THREE, 1.f);  // nobody listens there
}

TEST_F(HudChannelsTest, SwitchesAndNotificationsGoThroughTheMapAndHighChannelsAreRefused) {
  Lamp* lit = nullptr;
  Receiver(HudChannel::EIGHTEEN, "Lamp", "lit", &lit);
  Lamp* flash = nullptr;
  OutputN* flasher = Receiver(HudChannel::TWO, "Lamp", "Flash", &flash);
  // Receiver() stores the name as a property. It is cleared so that MethodName alone selects the
  // member, which takes no value.
  flasher->PropertyName.clear();
  flasher->MethodName = "Flash";
  Lamp* high = nullptr;
  OutputN* beyond = Receiver(HudChannel::TWENTYONE, "Lamp", "level", &high);
  runtime.Step();

  HudChannels& channels = HudChannels::GetOrCreate();
  channels.PublishBool(HudChannel::EIGHTEEN, true);
  EXPECT_TRUE(lit->lit);
  EXPECT_TRUE(channels.Register(*flasher));  // a second registration keeps one entry
  channels.Notify(HudChannel::TWO);
  channels.Notify(HudChannel::TWO);
  // Two notifications give two flashes. Had the second registration added another entry, there
  // would be four.
  EXPECT_EQ(flash->flashes, 2);
  // Channel EIGHTEEN is accepted above and TWENTYONE is refused, so a publish there leaves the
  // lamp at 0.
  EXPECT_FALSE(channels.Register(*beyond));
  channels.PublishInt(HudChannel::TWENTYONE, 5);
  EXPECT_EQ(high->level, 0);
}

TEST_F(HudChannelsTest, AReceiverWithoutItsMemberStaysSilent) {
  Text* text = nullptr;
  OutputN* receiver = Receiver(HudChannel::ZERO, "Text", "colour", &text);
  runtime.Step();
  // No "colour" member can be bound on Text, so the receiver stays unbound and the publish below
  // writes nothing.
  EXPECT_FALSE(receiver->IsBound());
  HudChannels::GetOrCreate().PublishFloat(HudChannel::ZERO, 3.f);
  EXPECT_EQ(text->GetText(), "");
}

}  // namespace
}  // namespace vex
