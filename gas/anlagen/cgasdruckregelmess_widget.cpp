/*
 * Shows which components of a gas pressure regulating station caused a fault, one check box per
 * component, and writes a toggle straight into the record. The constructor builds the boxes, lists
 * them with their record fields in fboxen and connects them. setze_stoerung then attaches a
 * record, picks the visible boxes by the place of the fault and loads the ticks with signals
 * blocked.
 */
#include "gas/anlagen/cgasdruckregelmess_widget.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>

namespace {

QString tr_drm(const char* text) { return QCoreApplication::translate("ui_gasdruckregelmess", text); }

}  // namespace

// The name goes to the base class, but the fixed object name set first in the body replaces it.
CGasDruckregelMess_widget::CGasDruckregelMess_widget(QWidget* parent, const char* name, bool, Qt::WindowFlags fl)
    : CWidget(parent, CQString(name), fl)
{
    setObjectName(QStringLiteral("ui_gasdruckregelmess"));
    setWindowTitle(tr_drm("Gas-Druckregelanlagen"));
    QGridLayout* gitter = gib_gas_detailgitter(this, "gridLayout");
    // Copies the grid pointer and adds a box at the given row. The object name repeats the
    // member's name.
    auto box = [this, gitter](int zeile, const char* n, const char* text) {
        return gib_gas_komponentbox(this, gitter, zeile, n, tr_drm(text));
    };
    fdruckregekgeraetcB = box(0, "fdruckregekgeraetcB", "  Gas-Druckregelgeräte");
    fmessstreckecB = box(1, "fmessstreckecB", "  Messstrecke");
    ffiltercB = box(2, "ffiltercB", "  Filter / Abscheider");
    fvorwaermercB = box(3, "fvorwaermercB", "  Gasvorwärmanlagen");
    fsicherheitcB = box(4, "fsicherheitcB", "  Sicherheitseinrichtungen");
    fabsperrcB = box(5, "fabsperrcB", "  Absperreinrichtungen");
    felektrikcB = box(6, "felektrikcB", "  Elektrik");
    fausblaesercB = box(7, "fausblaesercB", "  Ausbläser");
    // Must be filled before the first blockiere_signale, which walks this list. Each field has to
    // match the one written by the box's slot.
    fboxen = {{fdruckregekgeraetcB, e_gs_b_komp_regel}, {fmessstreckecB, e_gs_b_komp_mess},
              {ffiltercB, e_gs_b_komp_filter},          {fvorwaermercB, e_gs_b_komp_vorw},
              {fsicherheitcB, e_gs_b_komp_sicher},      {fabsperrcB, e_gs_b_komp_absperr},
              {felektrikcB, e_gs_b_komp_elektrik},      {fausblaesercB, e_gs_b_komp_ausbl}};
    resize(sizeHint().expandedTo(QSize(284, 233)));

    blockiere_signale(true);
    using W = CGasDruckregelMess_widget;
    connect(fdruckregekgeraetcB, &QCheckBox::toggled, this, &W::regel_slot);
    connect(fmessstreckecB, &QCheckBox::toggled, this, &W::mess_slot);
    connect(ffiltercB, &QCheckBox::toggled, this, &W::filter_slot);
    connect(fvorwaermercB, &QCheckBox::toggled, this, &W::vorw_slot);
    connect(fsicherheitcB, &QCheckBox::toggled, this, &W::sicher_slot);
    connect(fabsperrcB, &QCheckBox::toggled, this, &W::absperr_slot);
    connect(felektrikcB, &QCheckBox::toggled, this, &W::elektrik_slot);
    connect(fausblaesercB, &QCheckBox::toggled, this, &W::ausbl_slot);
    blockiere_signale(false);
}

CGasDruckregelMess_widget::~CGasDruckregelMess_widget() = default;

// Sets one state for the form and its boxes without counting calls, so the closing false releases
// them even after several true calls.
void CGasDruckregelMess_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    for (const SGasKomponente& k : fboxen)
        k.box->blockSignals(ablockSignals);
}

// A null record is stored, and the boxes keep their last state.
void CGasDruckregelMess_widget::setze_stoerung(CGasStoerung* stoerung)
{
    fstoerung = stoerung;
    if (!fstoerung)
        return;
    blockiere_signale(true);
    // The place decides between the first two boxes: 21 shows only the regulator box, 22 only the
    // measuring section and 23 both. The other six boxes are not touched.
    const QString ort = fstoerung->gib_string(e_gs_s_stoerort);
    if (ort == QLatin1String("21")) {
        fmessstreckecB->hide();
        fdruckregekgeraetcB->show();
    } else if (ort == QLatin1String("22")) {
        fdruckregekgeraetcB->hide();
        fmessstreckecB->show();
    } else if (ort == QLatin1String("23")) {
        fdruckregekgeraetcB->show();
        fmessstreckecB->show();
    }
    // Hidden boxes are in the list as well; hiding one does not clear its field in the record.
    zeige_gas_komponenten(fboxen, *fstoerung);
    blockiere_signale(false);
}

// The slots write the new state at once and do not test fblockiert, so loading relies on the
// blocked signals of the boxes. fstoerung is passed on even when it is null.
void CGasDruckregelMess_widget::regel_slot(bool wert) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_regel, wert); }
void CGasDruckregelMess_widget::mess_slot(bool wert) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_mess, wert); }
void CGasDruckregelMess_widget::filter_slot(bool wert)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_filter, wert);
}
void CGasDruckregelMess_widget::vorw_slot(bool wert) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_vorw, wert); }
void CGasDruckregelMess_widget::sicher_slot(bool wert)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_sicher, wert);
}
void CGasDruckregelMess_widget::absperr_slot(bool wert)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_absperr, wert);
}
void CGasDruckregelMess_widget::elektrik_slot(bool wert)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_elektrik, wert);
}
void CGasDruckregelMess_widget::ausbl_slot(bool wert) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_ausbl, wert); }
