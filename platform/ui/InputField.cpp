// Text entry rules: content types, the character limit, the caret and the change events.
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Utf8.h"

namespace ls {

// Holds the text as code points for editing and as UTF-8 for labels and events, with the caret
// counted in code points. Typing and deleting build a changed copy and hand it to Assign, which
// filters it, replaces both forms, clamps the caret, updates the labels and then notifies. Edits
// need focus and an interactable field, while SetText works without either. Control characters and
// U+FFFD are refused for all content types, and an integer takes a minus only at index 0.
bool InputField::Accepts(char32_t c, size_t at) const {
  if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
  switch (contentType) {
    case InputContentType::Standard: return true;
    case InputContentType::DigitsOnly: return c >= U'0' && c <= U'9';
    case InputContentType::IntegerNumber:
      if (c >= U'0' && c <= U'9') return true;
      return c == U'-' && at == 0;
  }
  return false;
}

void InputField::Assign(std::u32string chars, bool notify) {
  std::u32string kept;
  // Refused characters do not use up the limit: with a limit of 3, "12a45" in a digits field keeps
  // "124".
  for (char32_t c : chars) {
    if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
    if (Accepts(c, kept.size()) && !(contentType == InputContentType::IntegerNumber && c == U'-' &&
                                     kept.find(U'-') != std::u32string::npos))
      kept.push_back(c);
  }
  // Compares the filtered text, so input that filters down to the current text raises no event.
  bool changed = kept != chars_;
  chars_ = std::move(kept);
  text_ = utf8::Encode(chars_);
  caret_ = std::clamp(caret_, 0, static_cast<int>(chars_.size()));
  Refresh();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view s) {
  Assign(utf8::Decode(s), true);
  // Reads chars_ after the handlers ran, so the caret ends up behind whatever text they left.
  caret_ = static_cast<int>(chars_.size());
}

void InputField::SetTextWithoutNotify(std::string_view s) {
  Assign(utf8::Decode(s), false);
  caret_ = static_cast<int>(chars_.size());
}

void InputField::ActivateInputField() {
  // Activating a focused field again leaves its caret where it is.
  if (!CanInteract() || focused_) return;
  focused_ = true;
  caret_ = static_cast<int>(chars_.size());
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that deactivates the field again returns at once and
  // onEndEdit does not repeat.
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

int InputField::Insert(std::string_view s) {
  if (!focused_ || !CanInteract()) return 0;
  int taken = 0;
  // Works on a copy, so a whole paste raises one change event, not one per character.
  std::u32string next = chars_;
  size_t at = static_cast<size_t>(caret_);
  for (char32_t c : utf8::Decode(s)) {
    if (characterLimit > 0 && static_cast<int>(next.size()) >= characterLimit) break;
    // A refused character is skipped and the rest still goes in, whereas a full field ends the
    // loop.
    if (!Accepts(c, at)) continue;
    if (contentType == InputContentType::IntegerNumber && c == U'-' &&
        next.find(U'-') != std::u32string::npos)
      continue;
    // A leading minus sign must stay in front.
    if (contentType == InputContentType::IntegerNumber && at == 0 && !next.empty() && next[0] == U'-')
      continue;
    next.insert(next.begin() + static_cast<std::ptrdiff_t>(at), c);
    ++at;
    ++taken;
  }
  if (taken == 0) return 0;
  // The caret moves before the change handler runs: a handler that rewrites the text (shortening it
  // without notice) leaves the caret where its rewrite put it, never past the end.
  caret_ = static_cast<int>(at);
  Assign(std::move(next), true);
  return taken;
}

void InputField::Backspace() {
  if (!focused_ || !CanInteract() || caret_ == 0) return;
  std::u32string next = chars_;
  next.erase(static_cast<size_t>(caret_ - 1), 1);
  // Moves first because Assign clamps the caret and may run a handler that reads it.
  --caret_;
  Assign(std::move(next), true);
}

void InputField::DeleteForward() {
  if (!focused_ || !CanInteract() || caret_ >= static_cast<int>(chars_.size())) return;
  std::u32string next = chars_;
  next.erase(static_cast<size_t>(caret_), 1);
  Assign(std::move(next), true);
}

void InputField::MoveCaret(int n) { caret_ = std::clamp(caret_ + n, 0, static_cast<int>(chars_.size())); }

void InputField::Submit() {
  if (!focused_) return;
  // Handlers run while the field is still focused; onEndEdit follows from the deactivation.
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

std::string InputField::TextBeforeCaret() const {
  return utf8::Encode(
      std::u32string_view(chars_).substr(0, std::min(static_cast<size_t>(caret_), chars_.size())));
}

void InputField::Awake() {
  // Text given by the builder through the label counts as the starting text.
  if (chars_.empty())
    if (Text* t = textComponent.get(); t && !t->text.empty()) SetTextWithoutNotify(t->text);
  Refresh();
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Refresh() {
  if (Text* t = textComponent.get()) t->text = text_;
  // The placeholder depends on the text alone, so it stays visible in a focused field until
  // something is entered.
  if (Text* p = placeholder.get()) p->SetEnabled(chars_.empty());
}

}  // namespace ls
