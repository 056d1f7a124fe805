#pragma once

namespace rp {

// Raised whenever a model, a limit or a choice list changes, so that a saved
// plan tells which tables it was made against.
inline constexpr int CatalogueVersion = 1;

} // namespace rp
