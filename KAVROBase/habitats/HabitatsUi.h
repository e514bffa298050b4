// The menus, toolbar and keys of resources 315 (habitats) and 316 (land uses), which the
// form and the list view of each table share.
#pragma once

struct CUiTables;

namespace habitatsui {

enum Menu { kHabitatsMenu, kLandUsesMenu };
void FillFieldRecordUi(CUiTables& ui, Menu menu);

} // namespace habitatsui
