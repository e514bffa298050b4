// The marks a database of this system carries in its table [Settings].
#pragma once

namespace schema {

inline constexpr const char* kCurrentStructure = "20200811";
// Files of a structure before this date may lack the product mark.
inline constexpr const char* kProductMarkSince = "20100616";
// The oldest structure: no [Settings], recognised by its tables.
inline constexpr const char* kOldestStructure = "20030617";
inline constexpr const char* kInvalidStructure = "invalid";
inline constexpr const char* kUpdateToolVersion = "27.03.2021 18:00";
inline constexpr const char* kDownloadPage = "https://www.zelmarin.org/kavrobase";

inline constexpr const char* kStructureKind = "DBSTRUCTURE";
inline constexpr const char* kProductKind = "PRODUCT";
inline constexpr const char* kProduct = "KAVROBase";
inline constexpr const char* kCollectionsProduct = "KAVROCollections";

// Results of the version check besides a stored version.
inline constexpr const char* kVersionCurrent = "current";
inline constexpr const char* kVersionUnknown = "unknown";

} // namespace schema
