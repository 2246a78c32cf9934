#include "engine/name_closeness.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace qv {

// A beginning matched counts one edit more than the whole name, so "harvard" comes before
// "harvard avenue" for "harvrd".
int Closeness(std::string_view typed, std::string_view stored) {
  return std::min(EditDistance(typed, stored), EditDistance(typed, stored, true) + 1);
}

// Further off than this is a guess: one edit in four characters, and at least one.
int FarthestCloseness(std::string_view typed) {
  return 1 + static_cast<int>(typed.size()) / 4;
}

int EditDistance(std::string_view a, std::string_view b, bool prefixOfB) {
  // rows[i][j]: the distance between the first i characters of a and the first j of b.
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  std::vector<std::vector<int>> rows(n + 1, std::vector<int>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) rows[i][0] = static_cast<int>(i);
  std::iota(rows[0].begin(), rows[0].end(), 0);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const int change = a[i - 1] == b[j - 1] ? 0 : 1;
      int best = std::min({rows[i - 1][j] + 1, rows[i][j - 1] + 1, rows[i - 1][j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        best = std::min(best, rows[i - 2][j - 2] + 1);
      }
      rows[i][j] = best;
    }
  }
  if (!prefixOfB) return rows[n][m];
  return *std::min_element(rows[n].begin(), rows[n].end());
}

}  // namespace qv
