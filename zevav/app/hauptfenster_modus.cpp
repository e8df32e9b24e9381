// The main window's working frame: geometry for the user, log colours, the
// customer-version switch and the current sector.
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/app/hauptfenster_intern.h"
#include "zevav/app/orvestaqtmainwindow.h"

#include "users/anmeldung/cacluser.h"

#include "foundation/core/cfehler.h"
#include "foundation/einstellungen/fenstertitel.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ccolor.h"

#include <QApplication>
#include <QDesktopWidget>

#include <map>
#include <string>

namespace {

// Read through gib_aktueller_sektor. setze_modus stores real sector numbers only: a call with
// KEIN_SEKTOR returns before the assignment, so the previous sector stays.
unsigned s_sektor = KEIN_SEKTOR;

// A version without its own case gets the prefix plus gib_kundenname: 38 reads "Version für " and
// the name, while 12 and 13 share one fixed text.
CQString kundenversion_text(unsigned version)
{
    switch (version) {
    case 0: return QCoreApplication::translate("OrvestaQtMainWindow", "Standardversion");
    case 7: return QCoreApplication::translate("OrvestaQtMainWindow", "Standardversion Österreich");
    case 12:
    case 13: return QCoreApplication::translate("OrvestaQtMainWindow", "Standardversion Schema A FNN");
    case 14:
    case 15: return QCoreApplication::translate("OrvestaQtMainWindow", "Standardversion Schema A XUEV");
    default:
        return QCoreApplication::translate("OrvestaQtMainWindow", "Version für") + QLatin1Char(' ')
               + gib_kundenname(version);
    }
}

}  // namespace

unsigned gib_aktueller_sektor() { return s_sektor; }

// A setting registered by the application comes first. Otherwise one is created on the first
// request and kept in the static map until the process ends, so the returned reference stays
// valid.
CVariableSteuer<unsigned int>& gib_fenster_einstellung(const char* schluessel)
{
    // dynamic_cast also gives null for a registered setting of another type; the key then gets an
    // unsigned setting from the map below.
    if (auto* da = dynamic_cast<CVariableSteuer<unsigned int>*>(gib_anwendung_einstellung(schluessel))) return *da;
    static std::map<std::string, CVariableSteuer<unsigned int>*> eigene;
    // The reference to the map slot lets the assignment below store the new pointer in the map; a
    // new key starts as null.
    CVariableSteuer<unsigned int>*& v = eigene[schluessel];
    const bool maximiert = std::string(schluessel) == "/Privat/Geometrie/MainwindowMaximized";
    // closeEvent writes 0 or 1 and richte_fenster_ein maximises at 1 only, so the default 9 counts
    // as not maximised until a close has saved a state.
    if (!v) v = new CVariableSteuer<unsigned int>(schluessel, maximiert ? 9u : 0u, CLIENT_ONLY, "");
    return *v;
}

// Geometry and log colours come first, then the configured customer version. The early returns
// below belong to the version part, so a step added at the end would be skipped with it.
void OrvestaQtMainWindow::richte_fenster_ein()
{
    const QRect desktop = QApplication::desktop()->geometry();
    // The cast back to int restores negative positions: closeEvent stores -8 as 4294967288, which
    // becomes -8 again here.
    const int x = static_cast<int>(gib_fenster_einstellung("/Privat/Geometrie/MainwindowX").gib_wert());
    const int y = static_cast<int>(gib_fenster_einstellung("/Privat/Geometrie/MainwindowY").gib_wert());
    const int w = static_cast<int>(gib_fenster_einstellung("/Privat/Geometrie/MainwindowWidth").gib_wert());
    const int h = static_cast<int>(gib_fenster_einstellung("/Privat/Geometrie/MainwindowHeight").gib_wert());
    QRect r(pos(), size());
    // setLeft and setTop keep the opposite edge and so change the size; width and height must
    // therefore be set after them. With left 100 and width 800, setLeft(200) leaves a width of 700
    // until setWidth corrects it.
    if (x < desktop.width()) r.setLeft(x);
    if (y < desktop.height()) r.setTop(y);
    if (w > 0) r.setWidth(w);
    if (h > 0) r.setHeight(h);
    const QRect sichtbar = desktop.intersected(r);
    resize(r.size());
    // The stored position is used only if more than a twentieth of the window would be visible.
    // For 1000 x 800 the limit is 40000 pixels: 250 x 200 visible pixels are enough, 200 x 200 are
    // not, and the window then keeps its place but takes the new size.
    if (r.width() * r.height() / 20 < sichtbar.width() * sichtbar.height()) move(r.topLeft());
    if (gib_fenster_einstellung("/Privat/Geometrie/MainwindowMaximized").gib_wert() == 1) showMaximized();

    setze_warnfarbe(gib_sv_farbe_ptkwarnung().gib_farbtext().toStdString());
    setze_fehlerfarbe(gib_sv_farbe_ptkfehler().gib_farbtext().toStdString());

    // Without a control file that was read, or when an FNN evaluation is already on, the customer
    // version in force stays.
    if (!ist_steuerdatei_gelesen() || ist_fnn_auswertung(false)) return;
    auto* konfiguriert =
        dynamic_cast<CVariableSteuer<unsigned int>*>(CVariableBasis::gib_steuervariable("/Orvesta/Kundenversion"));
    if (!konfiguriert) return;
    const unsigned neu = konfiguriert->gib_wert();
    if (neu == gib_ovmisc_kundenversion()) return;
    setze_kundenversion_basis(neu);
    CQString text;
    switch (neu) {
    case 0:
    case 7:
    case 12:
    case 13:
    case 14:
    case 15: text = tr("Umschaltung auf Standardversion"); break;
    case 91:
        text = tr("Umschaltung auf FNN-Auswertung");
        setze_fnn_auswertung(true);
        break;
    case 92: text = tr("Umschaltung auf FNN-Auswertung (Server)"); break;
    default: text = tr("Umschaltung auf Version für") + QLatin1Char(' ') + gib_kundenname(neu); break;
    }
    CQCat::gib_instanz()->warn(text);
}

// Called with KEIN_SEKTOR this only refreshes the sector menu, which is how wechsle_modus uses it
// after a refusal. With a real number it also makes that sector the current one.
void OrvestaQtMainWindow::setze_modus(unsigned modus)
{
    if (fmodusmenue) {
        for (const auto& eintrag : gib_modusnamen()) {
            const unsigned nummer = eintrag.first;
            // The current sector's own entry is disabled, the others follow the module right: with
            // modus 1, entry 1 is off and entry 0 depends on hat_modulrecht(0).
            const bool an = (modus == KEIN_SEKTOR || modus != nummer) && hat_modulrecht(nummer);
            aktiviere_eintrag(fmodusmenue, static_cast<int>(nummer), an);
        }
    }
    if (modus == KEIN_SEKTOR) return;

    s_sektor = modus;
    setze_app_modus(modus);
    CQCat::gib_instanz()->info(tr("Setze Modus") + QStringLiteral(": ") + gib_modulname(modus));
    const unsigned version = gib_ovmisc_kundenversion();
    CQCat::gib_instanz()->info(tr("Kundenversion") + QStringLiteral(": ") + kundenversion_text(version)
                               + QStringLiteral(" (") + QString::number(version) + QLatin1Char(')'));
    setze_fenstertitel(CQString());

    // This branch only hides; a later call with another sector does not show these entries again.
    if (version == 38 && modus == 5) {
        if (fmodusmenue) fmodusmenue->hide();
        setze_modusmenue_sichtbar(false);
        if (fakt_kennziffern) fakt_kennziffern->setVisible(false);
        if (fakt_fnn_anleitung) fakt_fnn_anleitung->setVisible(false);
    }
}

void OrvestaQtMainWindow::setze_modusmenue_sichtbar(bool sichtbar)
{
    if (fmodusmenue && fmodusmenue_eintrag) fmodusmenue_eintrag->setVisible(sichtbar);
}
