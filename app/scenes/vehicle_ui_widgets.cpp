/*
 * Builds plain UI holders and dropdowns from code. A dropdown is a caption with its option list as
 * a hidden child; option buttons call Choose on the dropdown, and a small behaviour compares the
 * list with the dropdown's expanded state after each update and shows or hides it to match.
 */
#include "app/scenes/vehicle_ui_widgets.hpp"

#include "app/scenes/menu_widgets.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace vex::vehicle_ui {
namespace {

constexpr Vector2 kCaption{380.f, 70.f};
constexpr float kOptionHeight = 64.f;

// Shows a dropdown's list while it is open, in front of the controls built after it.
class DropdownList final : public Behaviour {
 public:
  Ref<Dropdown> dropdown;
  Ref<GameObject> list;

 protected:
  void LateUpdate() override {
    Dropdown* owner = dropdown.Get();
    GameObject* options = list.Get();
    // Equal states mean nothing changed, so the work below runs once per opening or closing and
    // not in each frame.
    if (!owner || !options || options->IsActiveSelf() == owner->IsExpanded()) return;
    options->SetActive(owner->IsExpanded());
    // Later siblings draw on top, so the whole dropdown moves to the end of its parent; it stays
    // there after closing.
    if (owner->IsExpanded()) owner->GetTransform().SetAsLastSibling();
  }
};

}  // namespace

GameObject* AddLayer(const std::string& name, GameObject& parent) {
  GameObject* layer = GameObject::Create(name, &parent.GetTransform());
  RectTransform& rect = RectTransform::Require(*layer);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return layer;
}

Dropdown* AddDropdown(const std::string& name, GameObject& parent, Vector2 position,
                      const std::vector<std::string>& options) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  menu_widgets::Place(*object, position, kCaption);
  Image* face = object->AddComponent<Image>();
  face->SetColor(menu_widgets::kCaptionColor);
  auto* dropdown = object->AddComponent<Dropdown>();
  dropdown->SetTargetGraphic(face);
  Text* caption = menu_widgets::AddText("Caption", *object, {0, 0}, "", 34);
  menu_widgets::Place(caption->GetGameObject(), {0, 0}, kCaption);
  caption->SetColor({0.05f, 0.05f, 0.08f, 1.f});
  dropdown->AddOptions(options);
  dropdown->SetCaptionText(caption);

  GameObject* list = GameObject::Create("Options", &object->GetTransform());
  const float height = kOptionHeight * static_cast<float>(options.size());
  // Hangs the list from the caption's lower edge. Three options give a height of 192 and a centre
  // at -(70 + 192) / 2 = -131, so the top edge is at -131 + 96 = -35, half the caption's height
  // down.
  menu_widgets::Place(*list, {0.f, -(kCaption.y + height) / 2.f}, {kCaption.x, height});
  list->AddComponent<Image>()->SetColor(menu_widgets::kPanelColor);
  for (std::size_t i = 0; i < options.size(); ++i) {
    // Rows run from the top down: with three options the centres are 64, 0 and -64.
    const float y = height / 2.f - kOptionHeight * (static_cast<float>(i) + 0.5f);
    Button* option = menu_widgets::AddButton(
        options[i], *list, {0.f, y}, {kCaption.x - 8.f, kOptionHeight - 6.f}, options[i], {});
    const int index = static_cast<int>(i);
    // The index is captured by value, so a button keeps its own option number after the loop moves
    // on.
    option->OnClick().AddListener(dropdown, [dropdown, index] { dropdown->Choose(index); });
  }
  list->SetActive(false);
  auto* shower = object->AddComponent<DropdownList>();
  shower->dropdown = dropdown;
  shower->list = list;
  return dropdown;
}

}  // namespace vex::vehicle_ui
