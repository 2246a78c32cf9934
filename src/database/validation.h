#pragma once
// The repairs of a load: no file is trusted, so every count, index and link the searches
// follow is brought into range before anything reads it. Each returns true when it had
// to change something (the file is then reported as damaged).

#include "database/city_model.h"

namespace qv {

// lineCount to 10, stop counts to 33, line colours to 0..15.
bool RepairGeneralSetup(GeneralSetup& general);

// transferCount to 150, and entries whose legs name no stop of a line in use dropped.
bool RepairTransferCache(TransferCache& cache, const GeneralSetup& general);

// The route colours (lines 1..3) to 0..15, and the ranges of every line in use to its stops.
bool RepairLineOptions(OneBased<LineOptions, kMaxLines>& options, const GeneralSetup& general);

// Route stops: a reference to no stop of a core line in use becomes a non-core reference
// to no record (read as a blank name), isCore only on real core stops, and the rings are
// rebuilt when any is broken. Pre: the route texts are cut.
bool RepairRouteStops(CityModel& model);

// True when some non-core route stop names a record past the end of the name file.
bool NamesMissing(const CityModel& model);

}  // namespace qv
