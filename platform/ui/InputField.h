// An editable line of text with a caret; digits-only fields refuse everything but 0-9.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace ls {

enum class InputContentType { Standard, DigitsOnly, IntegerNumber };

class InputField : public Component {
 public:
  bool interactable = true;
  InputContentType contentType = InputContentType::Standard;
  int characterLimit = 0;  // characters, 0 for no limit
  // The label that shows the text, and the one shown while it is empty.
  Handle<Text> textComponent;
  Handle<Text> placeholder;

  Event<const std::string&> onValueChanged;  // after every edit that changed the text
  Event<const std::string&> onEndEdit;       // when focus leaves or Enter is pressed
  Event<const std::string&> onSubmit;        // Enter

  const std::string& text() const { return text_; }
  // Keeps only what the content type and the limit allow; notifies when the text changed.
  void SetText(std::string_view utf8);
  void SetTextWithoutNotify(std::string_view utf8);

  // Focus and keyboard entry (from UiEvents).
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Inserts at the caret what the content type allows; returns the characters taken.
  int Insert(std::string_view utf8);
  void Backspace();
  void DeleteForward();
  void MoveCaret(int characters);
  void CaretToStart() { caret_ = 0; }
  void CaretToEnd() { caret_ = static_cast<int>(chars_.size()); }
  void Submit();
  int caretPosition() const { return caret_; }
  // The text before the caret, for placing the caret when drawn.
  std::string TextBeforeCaret() const;
  bool CanInteract() const { return interactable && isActiveAndEnabled(); }

  // Once, when created: shows the initial text or the placeholder.
  void Awake() override;
  // When deactivated: the field loses focus.
  void OnDisable() override;

 private:
  bool Accepts(char32_t c, size_t at) const;
  void Assign(std::u32string chars, bool notify);
  void Refresh();

  std::u32string chars_;
  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
};

}  // namespace ls
