// The plots form's data-exchange menu rows, command handlers and SOTER fields.

#include "plots/PlotsExchange.h"

#include "CountryCodes.h"
#include "DialogSoterData.h"
#include "ObservatoryPlotNumbers.h"
#include "PlotsImport.h"
#include "SoterLink.h"
#include "WebSpeciesList.h"
#include "turboveg/TurbovegReportImport.h"

#include "plots/PlotsFormView.h"
#include "schema/PlotsSet.h"

#include "framework/CmdTarget.h"
#include "platform/Host.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace exchange {

namespace {

void SetControlText(CPlotsFormView& view, int id, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(view.GetDlgItem(id)))
        e->setText(text);
}

void ShowLinkedState(CPlotsFormView& view, bool linked)
{
    for (QLabel* l : view.findChildren<QLabel*>())
        if (l->text() == QLatin1String("No SOTER database is linked."))
            l->setVisible(!linked);
}

void ShowTerrain(CPlotsFormView& view, const QString& country, int unit, SoterTerrain& t)
{
    CSoterConnection& c = CSoterConnection::Of(&view);
    const bool found = ShowSoterTerrain(c.IsOpen() ? &c.Database() : nullptr, CountryToIsoCode(country), unit, t);
    c.m_strTerrainLink = t.link;
    if (QWidget* b = view.GetDlgItem(CPlotsFormView::IDC_SOTER_DATA))
        b->setEnabled(found);
    ShowLinkedState(view, c.IsOpen());
}

} // namespace

void RegisterPlotsCommands(CPlotsFormView& view)
{
    CPlotsFormView* v = &view;
    view.OnCommand(ID_CONNECT_SOTER, [v] {
        CSoterConnection& c = CSoterConnection::Of(v);
        const bool ok = ConnectSoterDatabase(c, v);
        if (ok)
            ui::Message(QStringLiteral("SOTER data successfully connected!"), ui::Buttons::Ok, ui::Icon::Information);
        if (v->PlotsSet() && v->PlotsSet()->IsOpen() && !v->PlotsSet()->IsEOF())
            v->ShowRecord(v->PlotsSet());
    });
    view.OnCommand(ID_DISCONNECT_SOTER, [v] {
        DisconnectSoterDatabase(CSoterConnection::Of(v));
        if (v->PlotsSet() && v->PlotsSet()->IsOpen() && !v->PlotsSet()->IsEOF())
            v->ShowRecord(v->PlotsSet());
    });
    view.OnCommand(ID_GET_SOTER_UNIT_IDS, [v] {
        ui::FileRequest request;
        const QString path = ui::host().ChooseFile(request);
        if (!path.isEmpty())
            ImportSoterUnitIds(path, v);
    });
    // Always offered, also while the form holds changes.
    view.OnUpdateCommand(ID_GET_SOTER_UNIT_IDS, [](CCmdUI& ui) { ui.Enable(); });
    view.OnCommand(ID_IMPORT_OBSERVATORY_PLOT_NUMBERS, [v] { ImportObservatoryPlotNumbers(*v); });
    view.OnCommand(ID_IMPORT_CSV_FILE, [v] { ImportPlotsFromFile(*v, 0); });
    view.OnCommand(ID_IMPORT_EXCEL_FILE, [v] { ImportPlotsFromFile(*v, 1); });
    view.OnCommand(ID_IMPORT_TURBOVEG_REPORT, [v] { OnImportTurbovegReport(*v); });
    view.OnCommand(ID_EXPORT_SPECIES_LIST_FOR_WEB, [v] { OnExportSpeciesListForWeb(*v); });
    view.OnCommand(ID_EXPORT_SPECIES_COUNTS_FOR_WEB, [] { OnExportSpeciesCountsForWeb(); });
}

bool OpenSoterLinkOfView(CPlotsFormView& view)
{
    return OpenStoredSoterLink(CSoterConnection::Of(&view));
}

void ShowSoterFields(CPlotsFormView& view, const QString& country, int unit, QString& landform,
                     QString& minElevation, QString& maxElevation, QString& reliefIntensity)
{
    SoterTerrain t;
    ShowTerrain(view, country, unit, t);
    landform = t.landform;
    minElevation = t.minElevation;
    maxElevation = t.maxElevation;
    reliefIntensity = t.reliefIntensity;
}

void OnChangeSoterUnit(CPlotsFormView& view)
{
    if (!CSoterConnection::Of(&view).IsOpen())
        return;
    QString country;
    if (QComboBox* c = view.Combo(CPlotsFormView::IDC_COUNTRY))
        country = c->currentText();
    int unit = 0;
    if (auto* e = qobject_cast<QLineEdit*>(view.GetDlgItem(CPlotsFormView::IDC_SOTER_UNIT)))
        unit = e->text().toInt();
    SoterTerrain t;
    ShowTerrain(view, country, unit, t);
    SetControlText(view, CPlotsFormView::IDC_MAJOR_LANDFORM, t.landform);
    SetControlText(view, CPlotsFormView::IDC_MIN_ELEVATION, t.minElevation);
    SetControlText(view, CPlotsFormView::IDC_MAX_ELEVATION, t.maxElevation);
    SetControlText(view, CPlotsFormView::IDC_RELIEF_INTENSITY, t.reliefIntensity);
}

void OnSoterData(CPlotsFormView& view)
{
    CSoterConnection& c = CSoterConnection::Of(&view);
    CDialogSOTER_Data dlg(&view);
    dlg.m_pSoterDatabase = &c.Database();
    dlg.m_strTerrainLink = c.m_strTerrainLink;
    dlg.DoModal();
}

} // namespace exchange
