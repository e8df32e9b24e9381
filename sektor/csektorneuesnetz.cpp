/*
 * Lets the user enter editor, year, operator and number for a new network and closes with
 * acceptance only when the checks pass. Construction has two stages: the base constructor lays out
 * the widgets, then the derived class calls richte_ein, which fills the lists through the virtual
 * hooks and connects the signals. After that a change of year or operator leads to
 * aktualisiere_netznummer, which fetches the last and next number from the hooks. OK runs check,
 * which either accepts or leaves the dialog open. The operator list and fevunummern are filled in
 * step, so an index into one is valid for the other.
 */
#include "sektor/csektorneuesnetz.h"

#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

QLabel* fett(QWidget* eltern, const QString& text, const char* name)
{
    // The text is set here, before a caller passes the label to mindestens, because the size hint
    // measured there depends on it.
    QLabel* label = erzeuge_sektor_label(eltern, name, true);
    label->setText(text);
    return label;
}

// The designer's minimum, grown to what the text needs.
void mindestens(QWidget* widget, int breite, int hoehe)
{
    // With a minimum width of 130, a hint of 152 gives 152 and a hint of 90 leaves 130. The hint
    // is read once, so a text set later does not raise the minimum.
    const QSize hinweis = widget->sizeHint();
    widget->setMinimumSize(std::max(breite, hinweis.width()), std::max(hoehe, hinweis.height()));
}

QPushButton* neuer_knopf(QWidget* eltern, const QString& text, const char* name, const QString& taste)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    // Set after the text, since QPushButton derives its own shortcut from the ampersand and a
    // later setText would replace this one.
    knopf->setShortcut(QKeySequence(taste));
    knopf->setMinimumSize(80, 25);
    return knopf;
}

}  // namespace

// No hook may be called from here: while the base constructor runs, the derived overrides are not
// yet reachable and most hooks are pure virtual. The copied art holds only pointers to its texts,
// which check and warnung read later, so those strings must outlive the dialog.
CSektorNeuesNetz::CSektorNeuesNetz(QWidget* eltern, const SSektorNeuesNetzArt& art) : QDialog(eltern), fart(art)
{
    baue_formular();
}

CSektorNeuesNetz::~CSektorNeuesNetz() = default;

void CSektorNeuesNetz::baue_formular()
{
    const SSektorNeuesNetzArt::EMasse masse = fart.masse;
    const bool schlicht = masse == SSektorNeuesNetzArt::schlicht;
    const bool wachsend = masse == SSektorNeuesNetzArt::wachsend;
    const char* kontext = fart.formkontext;
    const auto tr_form = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    // Designer minimums, grown to the texts unless plain.
    const auto mindestmass = [schlicht](QWidget* widget, int breite, int hoehe) {
        if (schlicht)
            widget->setMinimumSize(breite, hoehe);
        else
            mindestens(widget, breite, hoehe);
    };
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(kontext));
    setWindowTitle(tr_form(fart.titel));
    resize(580, 216);
    setSizeGripEnabled(true);
    lAnwender = fett(this, tr_form("Bearbeiter"), "lAnwender");
    if (wachsend)
        lAnwender->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The editor label follows its own rule: 50 pixels wide when plain, at least 50 or its text
    // when growing, and just its text otherwise.
    if (schlicht)
        lAnwender->setMinimumWidth(50);
    else
        mindestens(lAnwender, wachsend ? 50 : 0, 0);
    eAnwender = new CComboBox(true, this, CQString("eAnwender"));
    eAnwender->setObjectName(QStringLiteral("eAnwender"));
    eAnwender->setToolTip(tr_form("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    eAnwender->setDuplicatesEnabled(false);
    lNNjahr = fett(this, tr_form("Berichtsjahr:"), "lNNjahr");
    mindestmass(lNNjahr, 130, 20);
    vNNjahr = new QSpinBox(this);
    vNNjahr->setObjectName(QStringLiteral("vNNjahr"));
    vNNjahr->setRange(1994, 2050);
    if (wachsend)
        vNNjahr->setMinimumSize(80, 20);
    else
        vNNjahr->setMinimumWidth(80);
    lNNevu = fett(this, tr_form("Netzbetreiber:"), "lNNevu");
    mindestmass(lNNevu, 130, 20);
    cNNevu = new CComboBox(false, this, CQString("cNNevu"));
    cNNevu->setObjectName(QStringLiteral("cNNevu"));
    if (wachsend) {
        cNNevu->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        cNNevu->setMinimumSize(400, 20);
    } else {
        cNNevu->setMinimumWidth(400);
    }
    lNNnetzid = fett(this, tr_form("Netznummer:"), "lNNnetzid");
    mindestmass(lNNnetzid, 130, 20);
    vNNnetzid = new CLineEdit(this, CQString("vNNnetzid"));
    vNNnetzid->setObjectName(QStringLiteral("vNNnetzid"));
    vNNnetzid->setMaxLength(20);
    // At most 80 pixels unless eight characters need more under the font.
    vNNnetzid->setMaximumWidth(
        std::max(80, vNNnetzid->fontMetrics().horizontalAdvance(QStringLiteral("NNNNNNNN")) + 12));
    // Outside the plain form the number field stays inactive until aktualisiere_netznummer has put
    // a proposal into it.
    if (!schlicht)
        vNNnetzid->setze_aktiv(false);
    textzuletzt = fett(this, tr_form("Zuletzt verwendet"), "textzuletzt");
    if (wachsend)
        textzuletzt->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    else if (!schlicht)
        mindestens(textzuletzt, 0, 0);
    // Hidden until aktualisiere_netznummer finds a number already assigned.
    textzuletzt->hide();
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    if (!schlicht)
        fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bNNOk = neuer_knopf(this, tr_form("&Ok"), "bNNOk", tr_form("Alt+O"));
    if (wachsend)
        bNNOk->setAutoDefault(true);
    bNNOk->setDefault(true);
    bNNCancel = neuer_knopf(this, tr_form("&Abbrechen"), "bNNCancel", tr_form("Alt+A"));
    if (wachsend)
        bNNCancel->setAutoDefault(true);

    fgitter = new QGridLayout(this);
    if (!schlicht)
        fgitter->setObjectName(QStringLiteral("gridLayout"));
    fgitter->setSpacing(6);
    fgitter->setContentsMargins(11, 11, 11, 11);
    fgitter->addWidget(lAnwender, 0, 0);
    fgitter->addWidget(eAnwender, 0, 1, 1, 3);
    fgitter->addWidget(lNNjahr, 1, 0);
    fgitter->addWidget(vNNjahr, 1, 1);
    if (wachsend)
        fgitter->addItem(new QSpacerItem(336, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2, 1, 2);
    fgitter->addWidget(lNNevu, 2, 0);
    fgitter->addWidget(cNNevu, 2, 1, 1, 3);
    // Without the compact grid row 3 is the sector's own.
    const int zeile = schlicht ? 3 : 4;
    fgitter->addWidget(lNNnetzid, zeile, 0);
    fgitter->addWidget(vNNnetzid, zeile, 1);
    fgitter->addWidget(textzuletzt, zeile, 2);
    fgitter->addWidget(fzuletztVerwendetText, zeile, 3);
    auto* knoepfe = new QHBoxLayout;
    if (schlicht) {
        // The empty row 4 takes the spare height here and pushes the buttons down; the other forms
        // use a spacer in row 5 for this.
        fgitter->setRowStretch(4, 1);
        knoepfe->addStretch();
    } else {
        fgitter->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);
        knoepfe->setObjectName(QStringLiteral("hboxLayout"));
        knoepfe->setSpacing(6);
        knoepfe->addItem(new QSpacerItem(360, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    knoepfe->addWidget(bNNOk);
    knoepfe->addWidget(bNNCancel);
    // The buttons go below the stretching row: 3 + 2 = row 5 in the plain form, 4 + 2 = row 6
    // otherwise.
    fgitter->addLayout(knoepfe, zeile + 2, 0, 1, 4);
    // Each call starts with the widget that ended the previous one; out of this sequence the chain
    // would break.
    setTabOrder(eAnwender, vNNjahr);
    setTabOrder(vNNjahr, cNNevu);
    setTabOrder(cNNevu, vNNnetzid);
    setTabOrder(vNNnetzid, bNNOk);
    setTabOrder(bNNOk, bNNCancel);
}

// To be called once per dialog: a second run would append the operators again and double the
// connections. It proposes no number itself, so the first proposal needs a call of
// aktualisiere_netznummer or a change of year or operator.
void CSektorNeuesNetz::richte_ein()
{
    blockSignals(true);
    const QString zuletzt = gib_evu_zuletzt();
    int auswahl = 0;
    for (const auto& [nummer, name] : gib_alle_netzbetreiber()) {
        // The size before appending is the index this operator is about to get: a match on the
        // second entry finds size 1 and selects index 1. Without a match index 0 stays selected.
        if (nummer == zuletzt)
            auswahl = fevunummern.size();
        cNNevu->fuege_eintrag_ein(CQString(nummer + QLatin1Char(' ') + name));
        fevunummern << nummer;
    }
    if (!fevunummern.isEmpty())
        cNNevu->setCurrentIndex(auswahl);

    vNNnetzid->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNNnetzid->setze_pflicht(true);
    vNNnetzid->setValidator(new CStringValidator(false, false, this, true, CQString(), true));
    fuelle_bearbeiter();

    // textChanged also fires when code sets another year, whereas activated below fires only on a
    // choice by the user. Code that changes the operator must therefore refresh the number itself.
    connect(vNNjahr, &QSpinBox::textChanged, this, &CSektorNeuesNetz::jahrgewaehlt_slot);
    connect(cNNevu, QOverload<int>::of(&QComboBox::activated), this, &CSektorNeuesNetz::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(bNNOk, &QPushButton::clicked, this, [this] { check(); });
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    blockSignals(false);
}

int CSektorNeuesNetz::gib_betreiberindex() const
{
    const int i = cNNevu->currentIndex();
    // Guards the access to fevunummern: an empty list has current index -1, and an entry without a
    // stored number also counts as no operator.
    return i >= 0 && i < fevunummern.size() ? i : -1;
}

QString CSektorNeuesNetz::gib_gewaehlte_evunr() const
{
    const int i = gib_betreiberindex();
    return i < 0 ? QString() : fevunummern[i];
}

// Overwrites whatever the user typed in the number field, as a number belongs to its year and
// operator. With no number assigned so far the caption disappears and the text beside it is empty.
void CSektorNeuesNetz::aktualisiere_netznummer()
{
    const CQString zuletzt = gib_zuletzt_vergebene_netznummer();
    textzuletzt->setVisible(!zuletzt.isEmpty());
    fzuletztVerwendetText->setText(zuletzt);
    vNNnetzid->setze_text(gib_naechste_netznummer());
    vNNnetzid->setze_gueltig(false);
    vNNnetzid->setze_aktiv(true);
}

void CSektorNeuesNetz::jahrgewaehlt_slot(const QString& jahr)
{
    bool zahl = false;
    const int j = jahr.toInt(&zahl);
    // The parsed year serves only as a filter for empty, non-numeric or out-of-range text; the
    // hooks called next receive no year and have to find the chosen one themselves.
    if (jahr.isEmpty() || !zahl || j < 1990 || j > 2100)
        return;
    aktualisiere_netznummer();
}

void CSektorNeuesNetz::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= fevunummern.size())
        return;
    aktualisiere_netznummer();
}

void CSektorNeuesNetz::bearbeiter_slot() { bearbeiter_gewaehlt(); }

// The answer "taken" makes check refuse every non-empty number, so a sector that leaves
// datenbank_fragen on must override this.
bool CSektorNeuesNetz::ist_netznummer_in_datenbank(const CQString&, bool*) const { return true; }

void CSektorNeuesNetz::warnung(const char* titel, const char* text)
{
    const char* kontext = fart.meldungskontext;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate(kontext, titel),
                    QCoreApplication::translate(kontext, text), QMessageBox::NoButton, this);
    // The button is added by hand so that its caption comes from the sector's translation context.
    // exec waits for the user, so several warnings from one check appear one after the other.
    box.addButton(QCoreApplication::translate(kontext, "&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// The return value is 0 on every path; success shows only in the dialog's accepted result.
// Connection, right and editor end the check at once, while later failures only clear annehmen, so
// one click can report several problems.
int CSektorNeuesNetz::check()
{
    if (!ist_verbunden())
        return 0;
    if (!pruefe_recht_b_grant()) {
        QMessageBox::information(
            this, gib_programmname(),
            QCoreApplication::translate(fart.rechtekontext, "Sie haben keine Berechtigung zum Anlegen von Netzen !"),
            QMessageBox::Ok);
        return 0;
    }
    if (!pruefe_bearbeiter())
        return 0;
    bool annehmen = pruefe_vor_nummer();
    // Trimmed first, so an entry of spaces alone counts as empty.
    const CQString nummer(vNNnetzid->gib_text().trimmed());
    if (nummer.isEmpty()) {
        warnung("Netznummer", "Bitte geben Sie eine Netznummer ein !");
        annehmen = false;
    }
    // With leere_nummer_pruefen an empty number still goes to the loaded networks and can bring a
    // second warning; the database is never asked about it.
    if (!nummer.isEmpty() || fart.leere_nummer_pruefen) {
        bool vergeben = !ist_netznummer_geladen_frei(nummer);
        if (!vergeben && !nummer.isEmpty() && fart.datenbank_fragen) {
            // The database may hold networks that are not loaded (filters,
            // rights): ask it too; a failed question refuses as well.
            bool fehler = false;
            vergeben = ist_netznummer_in_datenbank(nummer, &fehler) || fehler;
        }
        if (vergeben) {
            warnung("Netznummer", "Netznummer bereits vorhanden (Jahr/Netzbetreiber) !");
            annehmen = false;
        }
    }
    // Runs even when the entry is already refused, so its own messages are not held back until the
    // next attempt.
    if (!pruefe_nach_nummer())
        annehmen = false;
    if (annehmen)
        accept();
    return 0;
}
