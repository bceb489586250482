// What the benchmark prints: the table of figures beside their targets, and the files that
// a start loads.
#pragma once

#include "interaction.h"
#include "startup.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace benchmark {

// The title and the table: one column per program after the largest floor's, one line per
// figure. `interaction` holds a program's samples in the order ShippedPrograms() lists them.
void PrintTable(int repetitions, const TStartup &startup, const std::vector<TInteraction> &interaction,
                bool onXServer);

// Each column's files, by name; the first is the floor's, the others are shown beyond it.
void PrintLoaded(const std::vector<std::pair<QString, QStringList>> &loaded);

} // namespace benchmark
