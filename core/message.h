#pragma once

namespace kromvi {

// What a modal message box offers and answers. The answer values are the desktop's own numbers.
enum class MessageButtons { OK, YesNo, YesNoCancel };
enum class MessageIcon { Information, Question, Warning, Critical };
enum MessageResult : int { ResultOK = 1, ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

} // namespace kromvi
