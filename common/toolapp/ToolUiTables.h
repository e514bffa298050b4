// The menus, toolbar and keys of the check and update tools: the main frame's set (with the
// open-and-test and update commands and the toolbar) and the panel's set.
#pragma once

#include "framework/UiTables.h"

#include <QString>
#include <memory>
#include <vector>

// The framework's standard accelerators of a tool's frame: copy, cut, paste and undo (each
// by two keys), new, open, print, save, next and previous pane.
std::vector<CAccelerator> StandardToolAccelerators();

// programName names the about command ("&About <programName>"); keys are the accelerators
// of both sets, beside the help key F1.
std::shared_ptr<const CUiTables> MakeToolUiTables(bool panel, bool withToolbar,
                                                  const QString& programName,
                                                  const std::vector<CAccelerator>& keys);

// The tables of one resource (mainResource: the main frame's, panelResource: the panel's),
// made once a run.
std::shared_ptr<const CUiTables> ToolUiTables(int idResource, int mainResource, int panelResource,
                                              const QString& programName,
                                              const std::vector<CAccelerator>& keys);
