/*
 * Shows one stage as an editable row and writes each accepted edit straight into the stage. After
 * a change the row is read back from the stage, wert_geandert_signal is sent and the fault is
 * checked as a whole. setze_stufe must be called before the row is of use, since the edit handlers
 * return at once without a stage. While the fields are being filled signals are blocked, so values
 * set by the program do not come back as edits. Whether the row can be edited follows from the
 * fault's lock state alone.
 */
#include "wasser/entry/cwasserunterbritem_widget.h"

#include "wasser/entry/cwasserunterbrechungmodus.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <new>

namespace {

// Stands for a missing LV count: it is shown as an empty field and stored when the text gives no
// number. This keeps 0 usable as a real value.
constexpr unsigned kUnset = 99999999u;

// Texts are looked up under this fixed context and not under the class name, so translations have
// to be filed there.
QString tr_form(const char* text) { return QCoreApplication::translate("ui_wasserunterbritem", text); }

}  // namespace

CWasserUnterbritem_widget::CWasserUnterbritem_widget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("ui_wasserunterbritem") : QString(name));
    // Creates the fields that the rest of the constructor configures and connects, so it has to
    // come first.
    baue_formular();
    fganzzahl = new QIntValidator(this);
    // Sets only a lower limit, so negative counts are refused.
    fganzzahl->setBottom(0);
    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    funtrLVlineEdit->setze_validator(fganzzahl);
    funtrLVlineEdit->setze_fehlerfarbe(pflicht);
    funtrLVlineEdit->setze_pflicht(true);
    for (CDatumLineEdit2* d : {fbeginDatumEdit2, fendeDatumEdit2}) {
        d->setze_pflicht(true);
        d->setze_pflichtfarbe(pflicht);
    }
    fdeleteButton->setIcon(gib_icon_minicross());
    connect(fdeleteButton, &QPushButton::clicked, this, &CWasserUnterbritem_widget::entferne_item_slot);
    connect(fbeginDatumEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CWasserUnterbritem_widget::begin_geaendert_slot);
    connect(fendeDatumEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CWasserUnterbritem_widget::ende_geaendert_slot);
    connect(funtrLVlineEdit, &CLineEdit::text_changed_signal, this, &CWasserUnterbritem_widget::LV_geaendert_slot);
    connect(frelevantCheck, &QCheckBox::toggled, this, &CWasserUnterbritem_widget::relevant_geaendert_slot);
}

void CWasserUnterbritem_widget::baue_formular()
{
    setWindowTitle(tr_form("ui_wasserunterbritem"));
    resize(1212, 81);
    auto* aussen = new QGridLayout(this);
    aussen->setObjectName(QStringLiteral("gridLayout"));
    aussen->setSpacing(6);
    aussen->setContentsMargins(11, 11, 11, 11);
    fdeleteButton = new QPushButton(this);
    fdeleteButton->setObjectName(QStringLiteral("fdeleteButton"));
    fdeleteButton->setFlat(true);
    fdeleteButton->setFixedSize(16, 16);
    aussen->addWidget(fdeleteButton, 0, 0);
    auto* line4 = new QFrame(this);
    line4->setObjectName(QStringLiteral("line4"));
    line4->setFrameShape(QFrame::VLine);
    line4->setFrameShadow(QFrame::Sunken);
    aussen->addWidget(line4, 0, 1);
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout1"));
    grid->setSpacing(6);
    aussen->addLayout(grid, 0, 2);
    // Widths are minimums: every field grows to its text.
    fnrtextLabel = new QLabel(tr_form("Nr."), this);
    fnrtextLabel->setObjectName(QStringLiteral("fnrtextLabel"));
    fnrtextLabel->setMinimumWidth(20);
    fnrtextLabel->setWordWrap(false);
    grid->addWidget(fnrtextLabel, 0, 0);
    frelevantCheck = new QCheckBox(this);
    frelevantCheck->setObjectName(QStringLiteral("frelevantCheck"));
    frelevantCheck->setMinimumWidth(25);
    grid->addWidget(frelevantCheck, 0, 1);
    fbeginDatumEdit2 = new CDatumLineEdit2(this, CQString("fbeginDatumEdit2"));
    fbeginDatumEdit2->setObjectName(QStringLiteral("fbeginDatumEdit2"));
    fbeginDatumEdit2->setMinimumWidth(140);
    grid->addWidget(fbeginDatumEdit2, 0, 2);
    fendeDatumEdit2 = new CDatumLineEdit2(this, CQString("fendeDatumEdit2"));
    fendeDatumEdit2->setObjectName(QStringLiteral("fendeDatumEdit2"));
    fendeDatumEdit2->setMinimumWidth(140);
    grid->addWidget(fendeDatumEdit2, 0, 3);
    fvudauer_anz = new CZeitLineEdit(this, CQString("fvudauer_anz"));
    fvudauer_anz->setObjectName(QStringLiteral("fvudauer_anz"));
    fvudauer_anz->setMinimumWidth(50);
    // The duration is computed from begin and end, so the user cannot type into it.
    fvudauer_anz->setze_aktiv(false);
    grid->addWidget(fvudauer_anz, 0, 4);
    funtrLVlineEdit = new CLineEdit(this, CQString("funtrLVlineEdit"));
    funtrLVlineEdit->setObjectName(QStringLiteral("funtrLVlineEdit"));
    funtrLVlineEdit->setMinimumWidth(50);
    grid->addWidget(funtrLVlineEdit, 0, 5);
    // The stretching spacer in column 11 takes up the spare width and keeps the fields together on
    // the left.
    grid->addItem(new QSpacerItem(101, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 11);
    // Each call places its second widget behind its first, so the chain works only in this order
    // and after all the fields exist.
    setTabOrder(fdeleteButton, frelevantCheck);
    setTabOrder(frelevantCheck, fbeginDatumEdit2);
    setTabOrder(fbeginDatumEdit2, fendeDatumEdit2);
    setTabOrder(fendeDatumEdit2, fvudauer_anz);
    setTabOrder(fvudauer_anz, funtrLVlineEdit);
}

void CWasserUnterbritem_widget::setze_stufe(CWasserVersorgungsstufen* astufe, bool aneu, QWidget* astoeerf)
{
    if (!astufe) throw std::bad_alloc();
    fstufe = astufe;
    // The row creates the item, but the mode that collects it deletes it.
    fitem = new CWasserUnterbrechungItemStd(this, fstufe);
    fneu = aneu;
    fstoeerf = astoeerf;
    const CQString jahr = CQString(QString::number(fstufe->gib_stoerung()->gib_jahr()));
    fbeginDatumEdit2->setze_jahr_text(jahr);
    fbeginDatumEdit2->setze_jahrpruefung(true, false);
    fendeDatumEdit2->setze_jahr_text(jahr);
    // Comes last because it reads the stage and fills the date edits, which need their year by
    // then.
    aktualisiere();
}

bool CWasserUnterbritem_widget::ist_schreibgeschuetzt() const
{
    // A row without a stage counts as locked.
    return !fstufe || fstufe->gib_stoerung()->ist_schreibgeschuetzt();
}

void CWasserUnterbritem_widget::setze_schreibgeschuetzt(bool)
{
    // Callers differ in what the flag means: the fault's own lock state
    // decides, read again here.
    aktualisiere();
}

void CWasserUnterbritem_widget::blockiere(bool an)
{
    // Blocks the row's own signals as well as those of its fields. The blocking is not counted:
    // one call with false lifts it completely, so blocked sections must not be nested.
    blockSignals(an);
    fdeleteButton->blockSignals(an);
    funtrLVlineEdit->blockSignals(an);
    frelevantCheck->blockSignals(an);
    fbeginDatumEdit2->blockiere_signale(an);
    fendeDatumEdit2->blockiere_signale(an);
}

void CWasserUnterbritem_widget::aktualisiere()
{
    if (!fstufe) return;
    // Without this the setters below would trigger the change handlers, which write to the stage
    // and call this method again. The only early return lies before it, so the release at the end
    // is always reached.
    blockiere(true);
    CWasserStoerung* st = fstufe->gib_stoerung();
    CZeitVDN bezug = st->gib_zeit(e_ws_v_meld_zeit);
    if (bezug.ist_ungueltig()) {
        // If the fault has no valid reporting time, a default date for its year takes its place
        // and is also written to the fault, so a mere refresh can change the fault.
        bezug = gib_vorgabedatum(static_cast<int>(st->gib_jahr()));
        st->setze_meldezeit_alt(bezug);
    }
    const CZeitVDN beginn = fstufe->gib_beginn();
    const CZeitVDN ende = fstufe->gib_ende();
    // A missing begin or end is shown as the reference time, but the stage itself stays without a
    // value.
    fbeginDatumEdit2->setze_wert((beginn.ist_ungueltig() ? bezug : beginn).gib_qdatetime());
    fendeDatumEdit2->setze_wert((ende.ist_ungueltig() ? bezug : ende).gib_qdatetime());
    // Uses the stage's own times, not the substitutes shown above, so a missing time gives no
    // duration. From 10:00 to 11:30 there are 5400 seconds, and dividing by 3600.0 gives 1.5
    // hours. An end equal to or before the begin leaves the field empty.
    if (!beginn.ist_ungueltig() && !ende.ist_ungueltig() && ende > beginn)
        fvudauer_anz->setze_stunden(CZeitVDN::gib_differenz_sekunden(ende, beginn) / 3600.0);
    else
        fvudauer_anz->setze_text(CQString());
    frelevantCheck->setChecked(fstufe->gib_bool(e_wv_b_relevant));
    const unsigned lv = fstufe->gib_uint(e_wv_i_lv);
    funtrLVlineEdit->setze_text(lv == kUnset ? CQString() : CQString(QString::number(lv)));
    // A locked fault is shown, never changed, through its rows.
    const bool schreibbar = !ist_schreibgeschuetzt();
    fdeleteButton->setEnabled(schreibbar);
    frelevantCheck->setEnabled(schreibbar);
    fbeginDatumEdit2->setze_aktiv(schreibbar);
    fendeDatumEdit2->setze_aktiv(schreibbar);
    funtrLVlineEdit->setze_aktiv(schreibbar);
    blockiere(false);
}

void CWasserUnterbritem_widget::setze_nummer(unsigned nummer) { fnrtextLabel->setText(QString::number(nummer)); }

void CWasserUnterbritem_widget::pruefe_stoerung()
{
    CQString meldung;
    // Needs a stage, which the callers have tested. The message is not shown here.
    fstufe->gib_stoerung()->pruefe_alle(meldung);
}

void CWasserUnterbritem_widget::nach_aenderung()
{
    // The row is refreshed first, then the signal lets the summary block follow, and the check of
    // the whole fault comes last.
    aktualisiere();
    emit wert_geandert_signal();
    pruefe_stoerung();
}

void CWasserUnterbritem_widget::entferne_item_slot()
{
    if (!fitem || ist_schreibgeschuetzt()) return;
    // The removal may close and delete this row.
    const QPointer<CWasserUnterbritem_widget> selbst(this);
    // The mode's slot runs inside this emit and deletes the item, so fitem must not be used
    // afterwards.
    emit entferne_item_signal(fitem);
    if (selbst) emit wert_geandert_signal();
}

void CWasserUnterbritem_widget::begin_geaendert_slot(bool avalid)
{
    if (!fstufe || ist_schreibgeschuetzt()) return;
    CZeitVDN neu;
    neu.setze_qdatetime(fbeginDatumEdit2->gib_zeit().gib_qdatetime());
    // An invalid date leaves the stage unchanged, and the row is not refreshed, so the user's
    // input stays in the field. The signal and the check below run all the same.
    if (avalid) {
        if (ist_auto_vu_ende()) {
            // The old times must be read before the new begin is stored, because they give the
            // duration to keep. A stage from 10:00 to 12:00 lasts 7200 seconds; moving its begin
            // to 11:00 moves its end to 13:00.
            const CZeitVDN alt_beginn = fstufe->gib_beginn();
            const CZeitVDN alt_ende = fstufe->gib_ende();
            int32_t dauer = 0;
            if (!alt_beginn.ist_ungueltig() && !alt_ende.ist_ungueltig())
                dauer = CZeitVDN::gib_differenz_sekunden(alt_ende, alt_beginn);
            // With no usable duration the end falls on the new begin. The same happens if an old
            // time is missing, because dauer then still has its starting value of 0.
            if (dauer < 0 || dauer == static_cast<int32_t>(kUnset)) dauer = 0;
            CZeitVDN ende = neu;
            ende.addiere_sekunden(dauer);
            fstufe->setze_beginn(neu);
            fstufe->setze_ende(ende);
            fendeDatumEdit2->setze_wert(ende, neu, false);
            // The end edit's own report may have written its value; the
            // begin handler's end holds.
            fstufe->setze_ende(ende);
        } else {
            // Only the begin moves. If it passes the end, the refresh below leaves the duration
            // empty.
            fstufe->setze_beginn(neu);
        }
        aktualisiere();
    }
    emit wert_geandert_signal();
    pruefe_stoerung();
}

void CWasserUnterbritem_widget::ende_geaendert_slot(bool)
{
    if (!fstufe || ist_schreibgeschuetzt()) return;
    // The begin stays where it is, so a changed end alters the duration: 10:00 to 12:00 with the
    // end moved to 13:30 shows 3.5 hours.
    fstufe->setze_ende(fendeDatumEdit2->gib_zeit());
    nach_aenderung();
}

void CWasserUnterbritem_widget::LV_geaendert_slot(bool avalid)
{
    if (!fstufe || ist_schreibgeschuetzt()) return;
    unsigned wert = kUnset;
    if (avalid) {
        bool ok = false;
        const unsigned zahl = QString(funtrLVlineEdit->gib_text()).toUInt(&ok, 10);
        // toUInt returns 0 on failure, for example for empty text or a number too large for
        // unsigned. Without the test on ok that would be stored as a real count of 0 and not as
        // missing.
        if (ok) wert = zahl;
    }
    fstufe->setze_uint(e_wv_i_lv, wert);
    // The field is rewritten from the stored number, so "007" turns into "7".
    nach_aenderung();
}

void CWasserUnterbritem_widget::relevant_geaendert_slot(bool astate)
{
    if (!fstufe || ist_schreibgeschuetzt()) return;
    fstufe->setze_bool(e_wv_b_relevant, astate ? frelevantCheck->isChecked() : false);
    // The mark can affect the fault's totals and checks, so it takes the same path as the other
    // edits.
    nach_aenderung();
}
