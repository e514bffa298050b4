/*
 * Adds nothing to the base frame when made or destroyed.
 */
#include "ChildFrame.h"

CChildFrame::CChildFrame() = default;
CChildFrame::~CChildFrame() = default;
