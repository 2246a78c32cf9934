#include "ui/menu.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "ui/command_labels.h"
#include "ui/console_helpers.h"
#include "ui/help_viewer.h"
#include "ui/input.h"

namespace qv {

namespace {

constexpr std::uint8_t kHighlight = kBlackOnGrey;

// Exits that keep the items' colour instead of the light grey of other last items.
constexpr std::string_view kMenuPlainExit = " Directions";
constexpr std::string_view kPickPlainExit = " exit     ";

// The database manager's main menu shows the tail of items 2 and 3 in panelText.
constexpr std::string_view kManagerMenuFirst = " I   General            ";
constexpr int kManagerHeadLength = 10;

// The alias list's page buttons on row 10.
constexpr int kPageButtonRow = 10;
constexpr int kPgUpLeft = 20;
constexpr int kPgUpRight = 25;
constexpr int kPgDnLeft = 29;
constexpr int kPgDnRight = 34;

constexpr int kPageSize = 10;

// The pick list's page, owned by its caller.
struct Paging {
  int& pageStart;
  int total;
};

class ChoiceWidget {
 public:
  // paging is set for a pick list and empty for a menu.
  ChoiceWidget(Ui& ui, int colour, int x, int y, const std::vector<std::string>& items,
               std::optional<Paging> paging)
      : ui_(ui),
        colour_(colour),
        x_(x),
        y_(y),
        items_(items),
        count_(static_cast<int>(items.size())),
        paging_(paging),
        managerLook_(!paging && items.front() == kManagerMenuFirst) {}

  // Pre: at least one item.
  void Run(int& selected) {
    selected = std::clamp(selected, 1, count_);
    WriteCommandLabels(ui_);
    for (int i = 1; i <= count_; ++i) DrawItem(i, i == selected);
    PlaceCursor(selected);
    for (;;) {
      if (ui_.input.quitRequested) {
        selected = count_;
        return;
      }
      std::uint8_t key = GetKey(ui_);
      std::optional<std::uint8_t> pendingExtended;  // the scan code a click already gave
      if (key == key::kEnter && ui_.input.keyFromMouse) {
        if (const std::optional<int> item = ClickedItem()) {
          Select(selected, *item);
          return;
        }
        const std::optional<KeyEvent> clicked = ClickedKey();
        if (!clicked) continue;
        key = clicked->code;
        if (clicked->extended()) pendingExtended = clicked->scan;
      }
      if (key == key::kEscape) {
        selected = count_;
        return;
      }
      if (key == key::kEnter) return;
      if (key == 0 && ActOnExtended(pendingExtended ? *pendingExtended : GetKey(ui_), selected))
        return;
      PlaceCursor(selected);
    }
  }

 private:
  int Length(int i) const { return static_cast<int>(items_[i - 1].size()); }

  // Absolute screen position of item i's first cell.
  int ItemColumn() const { return ui_.console.window().left + x_ - 1; }
  int ItemRow(int i) const { return ui_.console.window().top + y_ + i - 2; }

  std::uint8_t NormalAttribute(int i, int characterIndex) const {
    const bool lastInGrey =
        i == count_ && items_[i - 1] != (paging_ ? kPickPlainExit : kMenuPlainExit);
    if (managerLook_ && (i == 2 || i == 3) && characterIndex >= kManagerHeadLength)
      return MakeAttribute(ui_.palette.panelText, kBlack);
    if (managerLook_ && (i == 2 || i == 3)) return MakeAttribute(colour_, kBlack);
    return MakeAttribute(lastInGrey ? kLightGrey : colour_, kBlack);
  }

  // Written straight into the cells, so an item in the window's last cell never scrolls it.
  void DrawItem(int i, bool highlighted) {
    const WindowRect& window = ui_.console.window();
    const int row = ItemRow(i);
    if (row < window.top || row > window.bottom) return;
    const std::string& text = items_[i - 1];
    for (int k = 0; k < Length(i); ++k) {
      const int column = ItemColumn() + k;
      if (column < window.left || column > window.right) continue;
      ui_.cells.Put(column, row, static_cast<std::uint8_t>(text[k]),
                    highlighted ? kHighlight : NormalAttribute(i, k));
    }
  }

  void Select(int& selected, int item) {
    DrawItem(selected, false);
    selected = item;
    DrawItem(selected, true);
  }

  void PlaceCursor(int selected) { ui_.console.GotoCell(x_, y_ + selected - 1); }

  // The area is one column wider than item 1, as the callers pad their items to its length.
  std::optional<int> ClickedItem() const {
    const int column = ui_.input.clickColumn;
    const int row = ui_.input.clickRow;
    if (column < ItemColumn() || column > ItemColumn() + Length(1)) return std::nullopt;
    if (row < ItemRow(1) || row > ItemRow(count_)) return std::nullopt;
    return row - ItemRow(1) + 1;
  }

  std::optional<KeyEvent> ClickedKey() const {
    const int column = ui_.input.clickColumn;
    const int row = ui_.input.clickRow;
    if (const std::optional<KeyEvent> label = CommandLabelKey(column, row)) return label;
    if (paging_ && ui_.pageButtons && row == kPageButtonRow) {
      if (column >= kPgDnLeft && column <= kPgDnRight) return Extended(scan::kPgDn);
      if (column >= kPgUpLeft && column <= kPgUpRight) return Extended(scan::kPgUp);
    }
    return std::nullopt;
  }

  // True when the widget returns.
  bool ActOnExtended(std::uint8_t scanCode, int& selected) {
    switch (scanCode) {
      case scan::kF1:
        ShowHelp(ui_);
        return false;
      case scan::kAltX:
        HandleAltX(ui_);
        selected = count_;
        return true;
      case scan::kDown:
        Select(selected, selected == count_ ? 1 : selected + 1);
        return false;
      case scan::kUp:
        Select(selected, selected == 1 ? count_ : selected - 1);
        return false;
      case scan::kPgDn:
        return PageDown(selected);
      case scan::kPgUp:
        return PageUp();
      default:
        return false;
    }
  }

  bool PageDown(int& selected) {
    if (!paging_) {
      // Outside the manager PgDn is a shortcut to the exit (the main menu's " Directions").
      if (ui_.managerActive) return false;
      selected = count_;
      return true;
    }
    if (paging_->pageStart + kPageSize > paging_->total) return false;
    paging_->pageStart += kPageSize;
    return true;
  }

  bool PageUp() {
    if (!paging_ || paging_->pageStart <= 1) return false;
    paging_->pageStart -= kPageSize;
    return true;
  }

  Ui& ui_;
  int colour_;
  int x_;
  int y_;
  const std::vector<std::string>& items_;
  int count_;
  std::optional<Paging> paging_;
  bool managerLook_;
};

}  // namespace

void ShowMenu(Ui& ui, int colour, int x, int y, const std::vector<std::string>& items,
              int& selected) {
  if (items.empty()) return;
  ChoiceWidget(ui, colour, x, y, items, std::nullopt).Run(selected);
}

void ShowPickList(Ui& ui, int colour, int x, int y, const std::vector<std::string>& items,
                  int& selected, int& pageStart, int total) {
  if (items.empty()) return;
  ChoiceWidget(ui, colour, x, y, items, Paging{pageStart, total}).Run(selected);
}

}  // namespace qv
