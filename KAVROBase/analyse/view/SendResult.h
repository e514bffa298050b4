// The one way a result table reaches the analysis view.
#pragma once

class CDocument;
class CView;
class CZelle;

// Finds the document's first analysis view (opening one from the analysis template when
// there is none), activates its frame and broadcasts CH_CALL with the hint. The hint's
// m_pTableau, m_nRows, m_nColumns and m_nCode (layout) must be set; the view copies the
// cells, so the sender keeps its table.
void SendResultToAnalyseView(CZelle* hint, CDocument* document, CView* sender);
