// Relevés of the exports: each distinct plot-date constellation of the filtered species
// records gets a number (in the order "[PlotNumber],[Date]") and a short upper-case
// label, unique within the run, as the readers of Cornell and Canoco files want sample
// labels of a few characters. The Cornell and Canoco exports call it with the same digit
// settings, so their samples match.
#pragma once

#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace speciesanalyses::exchange {

struct PlotDateConstellations {
    std::map<QString, int> numberOfKey;
    std::map<int, QString> fullPlotNumber, cutPlotNumber, date, key, label;
    std::map<QString, int> numberOfLabel;   // the labels in use
    int count = 0;
};

// The key of a cut plot number and a date: the plot part trimmed and filled with "." to
// 12 characters, the trimmed date after it, the whole filled with ":" to 20, blanks "_".
QString PlotDateKey(const QString& cutPlotNumber, const QString& date);
// Advances the text like a counter whose last character moves fastest (A09 -> A10); false,
// the text unchanged, when it cannot be advanced (ABC9).
bool IncrementLabelTail(QString& text);
// A label of the same length not in use, or "Error" after a message.
QString NextFreeShortLabel(const QString& label, const std::map<QString, int>& inUse);
// Numbers and labels the constellations of the records (plot number, date), which come
// sorted by "[PlotNumber],[Date]": a characters of the plot part, h of the suffix, c
// leading characters cut from every plot number. Returns the number of relevés.
int BuildPlotDateConstellations(int a, int h, int c, const std::vector<std::pair<QString, QString>>& records,
                                PlotDateConstellations& out);

} // namespace speciesanalyses::exchange
