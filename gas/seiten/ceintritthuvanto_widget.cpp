/*
 * Builds a small entry page for one fault and writes each edit straight into that fault, without a
 * separate save step. setze_stoerung has to come first: it attaches the fault, connects the
 * controls and fills them, and until then the slots return without effect. While the page fills
 * itself or reacts to a new cause, signals are blocked so that its own changes do not come back as
 * edits. Order reasons and accounting descriptions are read from the database through free
 * functions that give empty results on failure. The accounting dialog is registered from outside.
 */
#include "gas/seiten/ceintritthuvanto_widget.h"

#include "gas/db/cgasdatabase.h"
#include "gas/db/gasdb_hilfen.h"
#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/gasstoerungseintritt_basis.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const char* const kKlasse = "CEintrittHuvanto_widget";
const char* const kEreignisvorfall = "Ereignisvorfall";
// The page uses two translation contexts, the form's and the class's; a text moved from one helper
// to the other is looked up under a different context.
QString tr_form(const char* text) { return QCoreApplication::translate("ui_stoerungseintritt_huvanto", text); }
QString tr_seite(const char* text) { return QCoreApplication::translate(kKlasse, text); }

FGasKontierungsdialog& kontierungsdialog()
{
    // A local static is created on first use, so a dialog can be registered during the static
    // initialisation of another source file, whatever the order.
    static FGasKontierungsdialog dialog;
    return dialog;
}

QLabel* anzeige(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(QLatin1String(name), eltern);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

// A later registration replaces the earlier one, and an empty function makes the button report
// again that the dialog is missing.
void registriere_gas_kontierungsdialog(FGasKontierungsdialog dialog) { kontierungsdialog() = std::move(dialog); }
const FGasKontierungsdialog& gib_gas_kontierungsdialog() { return kontierungsdialog(); }

CCDataBase* gib_gas_kundenverbindung()
{
    CGasDataBase* db = gib_gas_datenbank();
    CCDataBase* verbindung = db ? db->gib_verbindung() : nullptr;
    if (gasdb::ist_offen(verbindung)) return verbindung;
    CQCat::gib_instanz()->error(CQString(tr_seite("Datenbank ist nicht verbunden !")));
    return nullptr;
}

QStringList lese_gas_auftragsgruende(int modus, CCDataBase* verbindung)
{
    const QString fest = QLatin1String(kEreignisvorfall);
    // Returns before the connection is tested, which is why fuelle_auftragsgruende may pass a null
    // connection for this mode.
    if (modus == 1) return {fest};
    if (!gasdb::ist_offen(verbindung)) return {};
    // The leading empty entry lets the user choose no reason. Mode 0 ends with it and runs no
    // query, but has still needed an open connection.
    QStringList gruende{QString()};
    if (modus == 0) return gruende;
    const CQString sql("SELECT xu, grund FROM ORVESTA_AUFTRAGSGRUND WHERE (xu = ?)");
    CSqlFelder werte;
    werte.binde(QVariant(QStringLiteral("G")));
    CSqlAbfrage abfrage(sql, werte, verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, ccdatabase_klasse(), CQString("lese_auftragsgruende"),
                         CQString("ORVESTA_AUFTRAGSGRUENDE"));
        // A failed query drops the leading empty entry too, so callers can receive a list with no
        // entries at all.
        return {};
    }
    while (abfrage.next()) {
        // Column 1 is grund, after xu. Trimming comes before the tests, so a text of blanks counts
        // as empty and " Ereignisvorfall " is recognised as the fixed reason.
        const QString grund = abfrage.value(1).toString().trimmed();
        if (!grund.isEmpty() && grund != fest) gruende << grund;
    }
    return gruende;
}

CQString gib_gas_abrechnungsbeschreibung(const CQString& kokrs, const CQString& typ, const CQString& nummer,
                                         CCDataBase* verbindung)
{
    if (kokrs.isEmpty() || typ.isEmpty() || nummer.isEmpty() || !gasdb::ist_offen(verbindung)) return CQString();
    const CQString sql("SELECT BEZEICHNUNG FROM ORVESTA_KONTIERUNG WHERE KOKRS_NR = ? AND TYP = ? AND NUMMER = ?");
    CSqlFelder werte;
    // The order of binding must follow the question marks: KOKRS_NR, TYP, NUMMER.
    for (const CQString* w : {&kokrs, &typ, &nummer}) werte.binde(QVariant(QString(*w)));
    CSqlAbfrage abfrage(sql, werte, verbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, ccdatabase_klasse(), CQString("gib_abrechnungsbeschreibung"),
                         CQString("ORVESTA_KONTIERUNG"));
        return CQString();
    }
    // Only the first row is used, and a NULL description becomes an empty text.
    return abfrage.next() ? CQString(abfrage.value(0).toString()) : CQString();
}

// Only builds and places the controls; no slot is connected and no fault is known yet. The widgets
// get this page as parent, so Qt deletes them with it.
CEintrittHuvanto_widget::CEintrittHuvanto_widget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : CWidget(parent, CQString(name), fl)
{
    setObjectName(name && *name ? QLatin1String(name) : QLatin1String("ui_stoerungseintritt_huvanto"));
    setWindowTitle(tr_form("ui_stoerungseintritt_huvanto"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout_2->addLayout(gridLayout, 0, 0);
    auto fett = [this](const char* n, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(n));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setWordWrap(false);
        return l;
    };
    fstoerklassLabel = fett("fstoerklassLabel", tr_form("Anlass A"));
    fstoerklassLabel->setFixedWidth(100);
    gridLayout->addWidget(fstoerklassLabel, 0, 0);
    fanlassAuswahl = new CPopupAuswahl(this, CQString("fanlassAuswahl"));
    fanlassAuswahl->setObjectName(QStringLiteral("fanlassAuswahl"));
    fanlassAuswahl->setMaximumHeight(30);
    fanlassAuswahl->setFocusPolicy(Qt::StrongFocus);
    gridLayout->addWidget(fanlassAuswahl, 0, 1, 1, 3);
    fgrundLabel = fett("fgrundLabel", tr_form("Grund"));
    fgrundLabel->setFixedWidth(100);
    gridLayout->addWidget(fgrundLabel, 1, 0);
    comboBoxGrund = new CComboBox(false, this, CQString("comboBoxGrund"));
    comboBoxGrund->setObjectName(QStringLiteral("comboBoxGrund"));
    gridLayout->addWidget(comboBoxGrund, 1, 1, 1, 3);
    pBKontierung = new QPushButton(tr_form("Kontierung"), this);
    pBKontierung->setObjectName(QStringLiteral("pBKontierung"));
    pBKontierung->setFixedWidth(100);
    gridLayout->addWidget(pBKontierung, 2, 0);
    LKostenstelle = anzeige(this, "LKostenstelle");
    LKostenstelle->setFixedWidth(75);
    gridLayout->addWidget(LKostenstelle, 2, 1);
    LAbrechnungsnr = anzeige(this, "LAbrechnungsnr");
    LAbrechnungsnr->setMaximumWidth(150);
    gridLayout->addWidget(LAbrechnungsnr, 2, 2);
    LBeschreibung = anzeige(this, "LBeschreibung");
    gridLayout->addWidget(LBeschreibung, 2, 3);
    fHGEtextLabel = fett("fHGEtextLabel", tr_form("Regional außerg. Ereignis"));
    fHGEtextLabel->setMinimumWidth(150);
    fHGEtextLabel->setMaximumWidth(170);
    gridLayout->addWidget(fHGEtextLabel, 3, 0, 1, 2);
    lineEditHGE = new CLineEdit(this, CQString("lineEditHGE"));
    lineEditHGE->setObjectName(QStringLiteral("lineEditHGE"));
    gridLayout->addWidget(lineEditHGE, 3, 2, 1, 2);
    // expandedTo takes the larger value of each dimension, so long translations are not cut off: a
    // hint of 900 x 120 gives 900 x 142.
    resize(QSize(854, 142).expandedTo(minimumSizeHint()));
}

// The fault and the form are only pointed to and are not deleted here, so both must outlive their
// use by the page.
CEintrittHuvanto_widget::~CEintrittHuvanto_widget() = default;

// The block is a plain switch, not a counter: after two calls with true, a single false lifts it.
// Besides the four controls it silences the page's own signals, and fbusy keeps the state for
// HGEtext_slot.
void CEintrittHuvanto_widget::blockiere_signale(bool ablockSignals)
{
    fbusy = ablockSignals;
    blockSignals(ablockSignals);
    for (QObject* o : std::initializer_list<QObject*>{fanlassAuswahl, comboBoxGrund, pBKontierung, lineEditHGE})
        o->blockSignals(ablockSignals);
}

void CEintrittHuvanto_widget::setze_stoerung(CGasStoerung* stoerung)
{
    // A null fault is refused before anything changes, so the page keeps the fault it had.
    if (!stoerung) throw std::bad_alloc();
    fstoerung = stoerung;
    blockiere_signale(true);
    if (!fverbunden) {
        // Shown again by the host: connected once, not once per showing.
        fverbunden = true;
        using W = CEintrittHuvanto_widget;
        connect(fanlassAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
        // activated fires only on a choice by the user, not when the program changes the entry.
        // textChanged below also fires on changes by the program.
        connect(comboBoxGrund, QOverload<int>::of(&QComboBox::activated), this, &W::grund_changed_slot);
        connect(pBKontierung, &QPushButton::clicked, this, &W::kontierung_slot);
        connect(lineEditHGE, &QLineEdit::textChanged, this, &W::HGEtext_slot);
    }
    bereite_gas_auswahl_vor(fanlassAuswahl, fstoerung->gib_anlasskatalog_name(),
                            tr_seite("- Bitte Auswahl Störungsanlass -"));
    fstoerung->setze_eingabe(e_gs_s_a, fanlassAuswahl->gib_eingabeinterface());
    CGasStoerung::setze_schreibschalter(true);
    zeige_gas_katalogcode(fanlassAuswahl, fstoerung->gib_anlasskatalog_name(), fstoerung->gib_string(e_gs_s_a));
    fuelle_auftragsgruende();
    zeige_kontierung(true);
    blockiere_signale(false);
    // The block is already lifted here, so if this changes the text, HGEtext_slot runs and stores
    // what the field then holds.
    lineEditHGE->setze_text(fstoerung->gib_string(e_gs_s_hge));
}

void CEintrittHuvanto_widget::fuelle_auftragsgruende()
{
    // The cause picks the list: a planned fault gets the reasons of the table, a fault without
    // cause just the empty entry, and any other the fixed reason.
    if (!fstoerung) return;
    CQString grund = fstoerung->gib_string(e_gs_s_auftragsgrund);
    const CQString anlass = fstoerung->gib_string(e_gs_s_a);
    QStringList liste;
    if (fstoerung->ist_geplant()) {
        liste = lese_gas_auftragsgruende(2, gib_gas_kundenverbindung());
    } else if (anlass.isEmpty()) {
        liste = lese_gas_auftragsgruende(0, gib_gas_kundenverbindung());
    } else {
        liste = lese_gas_auftragsgruende(1, nullptr);
        grund = CQString(kEreignisvorfall);
        // Replaces whatever reason the fault held, so merely showing such a fault can change it.
        fstoerung->setze_string(e_gs_s_auftragsgrund, grund);
    }
    comboBoxGrund->clear();
    for (const QString& eintrag : liste) comboBoxGrund->fuege_eintrag_ein(CQString(eintrag));
    // A stored reason that the list lacks is appended so that it stays visible. With the list "",
    // "A" and a stored "B", the box shows three entries; without a connection it shows "B" alone.
    if (!grund.isEmpty() && !liste.contains(grund)) comboBoxGrund->fuege_eintrag_ein(grund);
    comboBoxGrund->setze_aktuellen_text(grund);
}

// Needs an attached fault, which the callers ensure. With nachschlagen, a missing description is
// fetched from the database; without it, the labels show just what the fault holds.
void CEintrittHuvanto_widget::zeige_kontierung(bool nachschlagen)
{
    for (QLabel* l : {LKostenstelle, LAbrechnungsnr, LBeschreibung}) l->clear();
    LKostenstelle->setText(fstoerung->gib_string(e_gs_s_kontierung_typ));
    LAbrechnungsnr->setText(fstoerung->gib_string(e_gs_s_kontierung_nr));
    CQString bezeichnung = fstoerung->gib_string(e_gs_s_kontierung_bez);
    if (nachschlagen && bezeichnung.isEmpty()) {
        const CQString kokrs = fstoerung->gib_string(e_gs_s_kontierung_kokrs);
        const CQString typ = fstoerung->gib_string(e_gs_s_kontierung_typ);
        const CQString nummer = fstoerung->gib_string(e_gs_s_kontierung_nr);
        // Only a complete entry is looked up.
        if (!kokrs.isEmpty() && !typ.isEmpty() && !nummer.isEmpty())
            bezeichnung = gib_gas_abrechnungsbeschreibung(kokrs, typ, nummer, gib_gas_kundenverbindung());
        // A description once found is kept in the fault, so the next showing needs no query. An
        // empty result is looked up again each time.
        fstoerung->setze_string(e_gs_s_kontierung_bez, bezeichnung);
    }
    LBeschreibung->setText(bezeichnung);
}

void CEintrittHuvanto_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung || !aauswahl) return;
    // Held until the end of the slot, so that changes made to the controls by the calls below do
    // not start it again.
    blockiere_signale(true);
    const CQString k = aauswahl->gib_text();
    CGasStoerung* s = fstoerung;
    if (aauswahl == fanlassAuswahl) {
        try {
            s->setze_anlass(k, true);
            if (s->ist_geplant()) {
                s->setze_string(e_gs_s_b, CQString());
                s->setze_string(e_gs_s_us, CQString("0"));
                // A planned cause clears e_gs_s_b and sets us to "0"; re becomes "1" only when
                // ist_geplant_ohne_g9 holds.
                s->setze_string(e_gs_s_re, CQString(s->ist_geplant_ohne_g9() ? "1" : "0"));
            }
            // A separate test after the planned case: if both apply, re ends as "0".
            if (s->ist_anlass_99()) {
                s->setze_string(e_gs_s_b, CQString());
                s->setze_string(e_gs_s_re, CQString("0"));
                s->setze_string(e_gs_s_us, CQString("0"));
            }
            // Comes after the dependent values are set, so the form sees the finished state of the
            // fault.
            if (fformular) fformular->aktualisiere_schadensseite_oe();
        } catch (CFehlerBasis& fehler) {
            // The callbacks handed over empty the choice and lift the signal block. The latter
            // matters if the handler itself throws, because the end of this slot is then not
            // reached.
            fang_auswahl(fehler, aauswahl, k, [aauswahl] { aauswahl->setze_text(CQString()); }, kKlasse, 140,
                         FANG_ERROR, [this] { blockiere_signale(false); });
        }
    }
    // Also runs after an error that fang_auswahl has dealt with, and still under the signal block.
    pruefe_gas_stoerung(s);
    blockiere_signale(false);
}

void CEintrittHuvanto_widget::grund_changed_slot()
{
    if (!fstoerung) return;
    // Stores the text, not the position, so a different order of the list does no harm to stored
    // faults.
    fstoerung->setze_string(e_gs_s_auftragsgrund, CQString(comboBoxGrund->currentText()));
}

void CEintrittHuvanto_widget::kontierung_slot()
{
    if (!fstoerung) return;
    const FGasKontierungsdialog& dialog = gib_gas_kontierungsdialog();
    if (!dialog) {
        meldung_funktion_fehlt();
        return;
    }
    // A cancelled dialog leaves the labels as they are. After acceptance the entry has just been
    // written, so it is shown without a lookup.
    if (dialog(this, fstoerung)) zeige_kontierung(false);
}

void CEintrittHuvanto_widget::HGEtext_slot()
{
    // fbusy also covers a direct call of this slot during filling, which blocked signals alone
    // would not stop.
    if (!fstoerung || fbusy) return;
    fstoerung->setze_string(e_gs_s_hge, lineEditHGE->gib_text());
}
