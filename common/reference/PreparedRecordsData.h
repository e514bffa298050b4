// Fixed data behind the prepared records; see PreparedRecords.h.
#pragma once

#include <QStringView>

#include <span>

namespace reference::detail {

// Both members are views that own no text, so whatever they point at must outlive the row; string
// literals do.
struct FamilyPlacement {
    QStringView family;
    QStringView after;
};

struct PreparedObservatory {
    QStringView id;
    QStringView site;
};

// The spans refer to static arrays, so callers may keep them for the whole run.
std::span<const QStringView> OmittedOrders();
std::span<const QStringView> OmittedFamilies();
std::span<const FamilyPlacement> FamilyPlacements();
std::span<const QStringView> OmittedGenera();
std::span<const QStringView> ExtraGenera();
std::span<const QStringView> PlantFormations();
std::span<const QStringView> SpecVegPatterns();
std::span<const PreparedObservatory> Observatories();

} // namespace reference::detail
