// Header fields and window display of the fault entry form.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"
#include "users/rechte/caclgroup.h"
#include "zevav/app/cdockauswahl.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace {

// Date and time in the locale's short format; empty for an invalid time.
QString zeittext(const CZeitVDN& zeit)
{
    // Checked first so that an unset time leaves its label blank.
    if (zeit.ist_ungueltig()) return QString();
    return QLocale::system().toString(zeit.gib_qdatetime(), QLocale::ShortFormat);
}

// Code text for a star-point value, or an empty text for values that have none. Accepted are 0 to
// 4 and 99999999. A negative key value becomes a huge unsigned number, -1 for example 4294967295,
// and so gives the empty text too.
CQString sternpunkt_code(unsigned wert)
{
    if (wert > 4 && wert != 99999999) return CQString();
    return CQString(gib_vdn_sternpunkt_code(static_cast<ESternpunkt>(wert)));
}

// Only the first character is changed: "netz Nord" becomes "Netz Nord".
QString erster_gross(const QString& text)
{
    if (text.isEmpty()) return text;
    return text.left(1).toUpper() + text.mid(1);
}

}  // namespace

// Copies the header data from the fault into the fields and labels. It writes to the widgets only,
// so it can be called again after a change of the fault, as bearbeiter_slot() does.
void CStoerungserfassungWidgetImpl::zeige_kopfdaten()
{
    if (!fstoerung) return;
    const unsigned kv = gib_ovmisc_kundenversion();
    const CSchluessel& s = fstoerung->schluessel();

    const CQString erster = fstoerung->gib_userersteaenderung();
    // Versions 1 and 25 just set the name; the others refill the user list with the name as the
    // current entry.
    if (kv == 1 || kv == 25)
        feAnwender->setze_aktuellen_text(erster);
    else
        fuelle_benutzer_combobox(1, feAnwender, true, false, erster);
    // lineEdit() is null for a combo box that is not editable. With the cursor at the start, a
    // long name shows its beginning.
    if (QLineEdit* edit = feAnwender->lineEdit()) edit->setCursorPosition(0);

    ferstDatumLabel->setText(zeittext(fstoerung->gib_zeitersteaenderung()));
    CQString letzter = fstoerung->gib_userletzteaenderung();
    // This asks gib_kundenversion(), not the kv used elsewhere in this method; the two are
    // separate values.
    if (gib_kundenversion() == 24) letzter = gib_anmeldedienste().gib_anzeigename(letzter);
    fletzterAnwenderLabel->setText(letzter);
    fmodDatumLabel->setText(zeittext(fstoerung->gib_zeitletzteaenderung()));

    lineEditpruefer->setText(fstoerung->gib_userpruefung());
    if (!fstoerung->gib_zeitpruefung().ist_ungueltig()) {
        // Without the blocker, showing the stored time would emit the same change signals as an
        // entry by the user.
        const QSignalBlocker sperre(fgeprueftDatumEdit);
        fgeprueftDatumEdit->setDateTime(fstoerung->gib_zeitpruefung().gib_qdatetime());
    }

    fnetzbetrnrLabel->setText(s.evunummer);
    fnetzbetrNameLabel->setText(gib_katalogtext(s.evunummer));
    fberichtjahrLabel->setText(QString::number(s.jahr));
    fstoernmrtLabel->setText(fstoerung->gib_o());
    const int id = fstoerung->gib_iddatenbank();
    fstoeridtLabel->setText(QString::number(id));
    // An id of -1 hides both the number and its caption.
    fstoeridtLabel->setVisible(id != -1);
    fstoeridtxtLabel->setVisible(id != -1);
    // A report has no network yet, so netz may be null and is tested at each use below.
    const auto netz = fstoerung->gib_netz();
    fnetznameLabel->setText(netz ? QString(netz->gib_name()) : QString());
    fnetznmrLabel->setText(s.netz_nr);

    fspgsgrpAuswahl->Pflichteintrag(
        CQString(gib_vdn_spannungsgruppe_code(static_cast<ESpannungsgruppe>(s.spgruppe))));
    netzartAuswahl->setze_text(CQString(gib_vdn_netzart_code(static_cast<ENetzart>(s.netzart))));
    const int modus = fstoerung->gib_erfassungsmodus();
    // Star point and earth-fault code are set in mode 4 at any voltage, and in modes other than 0
    // and 2 only when the fault is not low voltage. Mode 1 at medium voltage sets them, mode 1 at
    // low voltage leaves both choices untouched.
    if ((modus != 0 && modus != 2 && !fstoerung->ist_niederspannung()) || modus == 4) {
        fsternpktAuswahl->setze_text(sternpunkt_code(static_cast<unsigned>(s.sternpunkt)));
        feserfAuswahl->setze_text(
            CQString(gib_vdn_erdschluss_code(static_cast<EErdschlusserfassung>(s.erdschluss))));
    }

    if (kv == 3) {
        const QString gruppe = erster.isEmpty() ? QString() : QString(gib_gruppe(erster));
        textNetzleitstelle->setText(erster_gross(gruppe));
    }
    if (kv == 39) {
        lEBau->setText(fstoerung->gib_murvask_meldestelle());
        lEStOrt->setText(fstoerung->gib_murvask_kuppel());
        lEStArt->setText(fstoerung->gib_murvask_ortung());
    }
    // Comes after the version 3 block on purpose of order: where regions are used, the region name
    // replaces the group name written there.
    if (netz && verwendet_region()) textNetzleitstelle->setText(netz->gib_regionname());
    if (netz && (verwendet_standort() || verwendet_region()))
        lineEditBetriebsstelle->setText(netz->gib_standortname());
}

// Brings the form's sub-window to the front state and returns the form itself, also when there is
// no sub-window. The first display sets position and size; later ones keep them and return to the
// last tab page.
CStoerungserfassungWidgetImpl* CStoerungserfassungWidgetImpl::zeige_fenster()
{
    const QMdiArea* bereich = gib_mdi_bereich();
    const bool tabs = bereich && bereich->viewMode() == QMdiArea::TabbedView;
    // Read before anything is shown, since showing a window can change the state; the lambda keeps
    // the value by copy.
    const bool maximiert = ist_mdi_fenster_maximiert();
    if (!fsubfenster) return this;

    const auto zeige_wie_notiert = [maximiert](QWidget* w) {
        if (maximiert)
            w->showMaximized();
        else
            w->show();
    };
    zeige_wie_notiert(fsubfenster);
    setze_wartecursor(false);
    zeige_statusmeldung(CQString(), 99999999);
    if (ferstanzeige) {
        zeige_wie_notiert(fsubfenster);
        zeige_wie_notiert(this);
        positioniere_fenster(this);
        // Tabbed and maximised windows get their size from the area, so only a free window is
        // resized.
        if (!tabs && !maximiert) {
            QSize groesse = fsubfenster->minimumSizeHint();
            // Version 24 gets at least 850 by 850: a hint of 700 by 900 becomes 850 by 900.
            if (gib_ovmisc_kundenversion() == 24) groesse = groesse.expandedTo(QSize(850, 850));
            fsubfenster->resize(groesse);
        }
    } else if (CUX_Zevav* modul = gib_zevav_modul(); modul && modul->fdock) {
        modul->fdock->setze_auswahltyp(1);
    }
    // The focus is set after the pending window events. With this as the context object, the call
    // is dropped if the form is destroyed within the 200 ms.
    QTimer::singleShot(200, this, [this] { setFocus(); });
    ftabWidget->setCurrentIndex(ferstanzeige ? 0 : fletzterreiter);
    return this;
}

// The check button is enabled when the lamp is red or at least one check result is false. With no
// results at all, all_of gives true and the lamp alone decides.
void CStoerungserfassungWidgetImpl::setze_pruefknopf()
{
    const bool rot = fpruefLed->gib_farbe() == QColor(Qt::red);
    const bool alle_bestanden =
        std::all_of(fpruefergebnisse.begin(), fpruefergebnisse.end(), [](bool b) { return b; });
    fpruefButton->setEnabled(rot || !alle_bestanden);
}
