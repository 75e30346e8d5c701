#pragma once
// An inspector hint for designers' tools: the field is shown but not editable. It changes
// nothing at run time.

namespace game::toolkit {

struct ReadOnlyAttribute {};

}  // namespace game::toolkit
