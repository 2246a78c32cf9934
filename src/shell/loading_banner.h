#pragma once

namespace qv {

struct Ui;

// The small banner drawn by every load; inside the database manager it has no frame and
// no product or author lines.
void DrawLoadingBanner(Ui& ui);

}  // namespace qv
