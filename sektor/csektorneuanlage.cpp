/*
 * Builds and drives two entry dialogs, one for a new fault and one for a new network. Each
 * constructor only lays out the form; richte_ein must follow once to fill the lists and connect
 * the widgets. In the fault dialog a choice runs down a chain: the year fills the operators, the
 * operator fills the networks, and the network refreshes the suggested number. The slots are also
 * called by hand after a selection made in code, because the connected combo signals report only
 * user choices. OK runs check, which warns and stays open or closes the dialog with accept. Data,
 * rights and stored settings come from sector functions, and the fart structure switches layout
 * and order of steps.
 */
#include "sektor/csektorneuanlage.h"

#include "sektor/sektor_dienste.h"
#include "sektor/sektor_formularhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/textplatz.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

CComboBox* neue_liste(QWidget* eltern, bool editierbar, const char* name)
{
    auto* box = new CComboBox(editierbar, eltern, CQString(name));
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel* fett(QWidget* eltern, const QString& text, const char* name)
{
    QLabel* label = erzeuge_sektor_label(eltern, name, true);
    label->setText(text);
    return label;
}

// The designer's minimum, grown to what the text needs.
void mindestens(QWidget* widget, int breite, int hoehe)
{
    // The hint is read at the time of the call, so text and font must be set before. A hint of 142
    // x 17 against a minimum of 130 x 20 gives 142 x 20.
    const QSize hinweis = widget->sizeHint();
    widget->setMinimumSize(std::max(breite, hinweis.width()), std::max(hoehe, hinweis.height()));
}

QPushButton* neuer_knopf(QWidget* eltern, const QString& text, const char* name)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    return knopf;
}

// Warning box with the one button "&Ok", all in the context's translation.
void zeige_warnung(QWidget* eltern, const char* kontext, const char* titel, const char* text, bool vorgabeknopf)
{
    // Title, text and button are source strings looked up in the given context; one that has no
    // translation there appears as written. The static QMessageBox helpers would bring Qt's own OK
    // text instead.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate(kontext, titel),
                    QCoreApplication::translate(kontext, text), QMessageBox::NoButton, eltern);
    QPushButton* ok = box.addButton(QCoreApplication::translate(kontext, "&Ok"), QMessageBox::AcceptRole);
    if (vorgabeknopf)
        box.setDefaultButton(ok);
    box.exec();
}

void zeige_fehlendes_recht(QWidget* eltern, const char* kontext, const char* text)
{
    QMessageBox::information(eltern, gib_programmname(), QCoreApplication::translate(kontext, text), QMessageBox::Ok);
}

// The last number given, its caption only with one.
void zeige_zuletzt(QLabel* beschriftung, QLabel* wert, const QString& zuletzt)
{
    beschriftung->setVisible(!zuletzt.isEmpty());
    wert->setText(zuletzt);
}

// fest pins the button to 80 x 25 whatever its caption needs; the other styles take that as a
// minimum, so a longer translation widens the button. schlicht leaves autoDefault as Qt sets it.
void richte_knopf_ein(QPushButton* knopf, SSektorNeueStoerungArt::EMasse masse)
{
    if (masse == SSektorNeueStoerungArt::fest)
        knopf->setFixedSize(80, 25);
    else
        knopf->setMinimumSize(80, 25);
    if (masse != SSektorNeueStoerungArt::schlicht)
        knopf->setAutoDefault(true);
}

}  // namespace

CSektorNeueStoerung::CSektorNeueStoerung(QWidget* eltern, const SSektorNeueStoerungArt& art)
    : QDialog(eltern), fart(art)
{
    // Runs while the dialog still has no child widgets, before the form is built.
    if (fart.texte_wachsen)
        lass_texte_wachsen(this);
    baue_formular();
}

CSektorNeueStoerung::~CSektorNeueStoerung() = default;

// Creates the widgets as children of the dialog, which therefore deletes them, and lays them out.
// The style decides the sizes: fest keeps the designer's measures, wachsend lets them grow with
// the texts, schlicht leaves out most extra policies, alignments and names. No data is read here;
// the lists stay empty until richte_ein.
void CSektorNeueStoerung::baue_formular()
{
    const SSektorNeueStoerungArt::EMasse masse = fart.masse;
    const bool schlicht = masse == SSektorNeueStoerungArt::schlicht;
    const char* kontext = fart.texte.formkontext;
    // QCoreApplication::translate returns the source text when the context has no entry, so the
    // German literals double as lookup keys; changing one loses its translation.
    const auto tr_form = [kontext](const char* text) { return QCoreApplication::translate(kontext, text); };
    // A name given before the form is built wins over the context name.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(kontext));
    setWindowTitle(tr_form(fart.texte.titel));
    resize(539, 216);
    if (masse == SSektorNeueStoerungArt::fest) {
        setMinimumSize(0, 0);
        setMaximumSize(32767, 32767);
    }
    setSizeGripEnabled(true);
    lAnwender = fett(this, tr_form("Bearbeiter"), "lAnwender");
    if (!schlicht)
        lAnwender->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (masse == SSektorNeueStoerungArt::wachsend)
        mindestens(lAnwender, 50, 0);
    else
        lAnwender->setMinimumWidth(50);
    eAnwender = neue_liste(this, true, "eAnwender");
    eAnwender->setToolTip(tr_form("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    eAnwender->setDuplicatesEnabled(false);
    fberichtsjahrLabel = fett(this, tr_form("Berichtsjahr"), "fberichtsjahrLabel");
    fjahrCombo = neue_liste(this, false, "fjahrCombo");
    // The size hint is taken while the list is still empty, so years added later do not widen this
    // limit.
    fjahrCombo->setMaximumWidth(masse == SSektorNeueStoerungArt::fest ? 100
                                                                      : std::max(100, fjahrCombo->sizeHint().width()));
    fnetzbetreiberLabel = new QLabel(tr_form("<b>Netzbetreiber</b>"), this);
    fnetzbetreiberLabel->setObjectName(QStringLiteral("fnetzbetreiberLabel"));
    // The caption carries its own bold tag inside the translated text. fest relies on Qt detecting
    // rich text; the other styles demand it, so a translation must keep the tag well formed.
    if (masse != SSektorNeueStoerungArt::fest)
        fnetzbetreiberLabel->setTextFormat(Qt::RichText);
    fnetzbetreiberLabel->setWordWrap(false);
    fnbCombo = neue_liste(this, false, "fnbCombo");
    lNNevu = fett(this, tr_form("Netz"), "lNNevu");
    lNNnetzid = fett(this, tr_form("Störungsnr."), "lNNnetzid");
    switch (masse) {
    case SSektorNeueStoerungArt::fest:
        lNNevu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        lNNevu->setMinimumSize(130, 20);
        lNNnetzid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        lNNnetzid->setFixedSize(130, 20);
        break;
    case SSektorNeueStoerungArt::wachsend:
        mindestens(lNNevu, 130, 20);
        mindestens(lNNnetzid, 130, 20);
        break;
    case SSektorNeueStoerungArt::schlicht:
        lNNevu->setMinimumSize(130, 20);
        lNNnetzid->setMinimumSize(130, 20);
        break;
    }
    fnetzCombo = neue_liste(this, false, "fnetzCombo");
    fnetzCombo->setDuplicatesEnabled(false);
    fnetzCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fstoerungsnr = new CLineEdit(this, CQString("fstoerungsnr"));
    fstoerungsnr->setObjectName(QStringLiteral("fstoerungsnr"));
    fstoerungsnr->setMaxLength(20);
    // Twenty characters may be typed, but the field shows fewer and scrolls. With wachsend and an
    // N of 9 pixels the limit is 10 * 9 + 12 = 102 instead of 100. The minimum set next is capped
    // by this maximum: seven digits of 14 pixels would need 110 and are cut to 100 in the other
    // styles.
    fstoerungsnr->setMaximumWidth(
        masse == SSektorNeueStoerungArt::wachsend
            ? std::max(100, fstoerungsnr->fontMetrics().horizontalAdvance(QStringLiteral("NNNNNNNNNN")) + 12)
            : 100);
    // A seven-digit number stays readable under the platform font.
    fstoerungsnr->setMinimumWidth(std::min(fstoerungsnr->maximumWidth(),
                                           fstoerungsnr->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12));
    if (!schlicht)
        fstoerungsnr->setze_aktiv(true);
    textzuletzt = fett(this, tr_form("Zuletzt verwendet"), "textzuletzt");
    if (masse == SSektorNeueStoerungArt::fest)
        textzuletzt->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (!schlicht)
        textzuletzt->setMinimumWidth(120);
    // Outside fest the caption stays hidden until zeige_zuletzt finds a last number to show beside
    // it.
    if (masse != SSektorNeueStoerungArt::fest)
        textzuletzt->hide();
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    fzuletztVerwendetText->setMinimumWidth(120);
    if (!schlicht)
        fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bNNOk = neuer_knopf(this, tr_form("&Ok"), "bNNOk");
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bNNOk->setToolTip(tr_form("Neuen Schaden aufnehmen"));
    richte_knopf_ein(bNNOk, masse);
    // Enter in the form triggers the default button and thus check.
    bNNOk->setDefault(true);
    bNNCancel = neuer_knopf(this, tr_form("Abbruch"), "bNNCancel");
    richte_knopf_ein(bNNCancel, masse);

    // Five columns: captions in column 0, fields in 1 to 4. The number row splits these into the
    // field, a spacer, the caption of the last number and that number. Row 5 takes the spare
    // height, which keeps the buttons in row 6 at the bottom.
    auto* gitter = new QGridLayout(this);
    if (!schlicht)
        gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);
    gitter->addWidget(lAnwender, 0, 0);
    gitter->addWidget(eAnwender, 0, 1, 1, 4);
    gitter->addWidget(fberichtsjahrLabel, 1, 0);
    gitter->addWidget(fjahrCombo, 1, 1, 1, 2);
    gitter->addWidget(fnetzbetreiberLabel, 2, 0);
    gitter->addWidget(fnbCombo, 2, 1, 1, 4);
    gitter->addWidget(lNNevu, 3, 0);
    gitter->addWidget(fnetzCombo, 3, 1, 1, 4);
    gitter->addWidget(lNNnetzid, 4, 0);
    gitter->addWidget(fstoerungsnr, 4, 1);
    gitter->addItem(new QSpacerItem(90, 20, schlicht ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Minimum),
                    4, 2);
    gitter->addWidget(textzuletzt, 4, 3);
    gitter->addWidget(fzuletztVerwendetText, 4, 4);
    if (schlicht)
        gitter->setRowStretch(5, 1);
    else
        gitter->addItem(new QSpacerItem(20, 31, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 1);
    // Column 0 of the button grid takes the spare width and pushes both buttons to the right.
    auto* knoepfe = new QGridLayout;
    knoepfe->setObjectName(QStringLiteral("gridLayout1"));
    if (schlicht) {
        knoepfe->setColumnStretch(0, 1);
    } else {
        knoepfe->setSpacing(6);
        knoepfe->addItem(new QSpacerItem(390, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    }
    knoepfe->addWidget(bNNOk, 0, 1);
    knoepfe->addWidget(bNNCancel, 0, 2);
    gitter->addLayout(knoepfe, 6, 0, 1, 5);
    // Each call puts its second widget directly behind its first, so the pairs must form one chain
    // from top to bottom.
    setTabOrder(eAnwender, fjahrCombo);
    setTabOrder(fjahrCombo, fnbCombo);
    setTabOrder(fnbCombo, fnetzCombo);
    setTabOrder(fnetzCombo, fstoerungsnr);
    setTabOrder(fstoerungsnr, bNNOk);
    setTabOrder(bNNOk, bNNCancel);
}

// Fills the years, selects the starting year and through it operators, networks and number, then
// connects. Call it once, after construction: a second call would connect the slots twice. Without
// years it returns early, and the flags in fart decide what is already connected, whether OK is
// disabled and whether the block is lifted.
void CSektorNeueStoerung::richte_ein()
{
    blockiere(true);
    const std::set<int> jahre = gib_jahre();
    for (int jahr : jahre)
        fjahrCombo->fuege_eintrag_ein(CQString(QString::number(jahr)));
    // Cancel must work even when the early return below is taken. Either verbinde connects it here
    // with all the rest, or it is connected alone and verbinde leaves it out later; so it is
    // connected exactly once.
    if (fart.verbinden_ohne_jahre)
        verbinde();
    else
        connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    // fart chooses whether the mandatory field and the list of persons are set up before or after
    // the year is selected. In the later case gib_jahr already gives the starting year, but
    // without years the step is skipped altogether.
    if (!fart.bearbeiter_nach_jahr)
        richte_pflichtfelder_ein();
    if (jahre.empty()) {
        // Nothing can be chosen; Cancel closes.
        if (fart.ok_aus_ohne_jahre)
            bNNOk->setEnabled(false);
        // If the block stays, the dialog's own signals such as accepted and rejected remain
        // silent.
        if (!fart.sperre_bleibt_ohne_jahre)
            blockiere(false);
        return;
    }
    // The list is not empty here, so the checked variant gives a year that is in it.
    const int jahr = gib_startjahr(true);
    fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr)));
    // Setting the text in code does not raise textActivated, so the chain of operators, networks
    // and number is started by hand.
    jahrgewaehlt_slot(QString::number(jahr));
    // A single year leaves nothing to choose.
    fjahrCombo->setEnabled(jahre.size() != 1);
    if (fart.bearbeiter_nach_jahr)
        richte_pflichtfelder_ein();
    if (!fart.verbinden_ohne_jahre)
        verbinde();
    blockiere(false);
}

// The combo boxes use activated and textActivated, which only a user's choice raises, so refilling
// a list or setting its index in code does not call the slots again. Choosing the same entry once
// more does, and that renews the suggested number.
void CSektorNeueStoerung::verbinde()
{
    connect(fnetzCombo, QOverload<int>::of(&QComboBox::activated), this, &CSektorNeueStoerung::netz_slot);
    // The lambda passes only the text, so a user's choice of year never restricts the operators
    // through aevunrvorgabe.
    connect(fjahrCombo, &QComboBox::textActivated, this, [this](const QString& text) { jahrgewaehlt_slot(text); });
    connect(fnbCombo, QOverload<int>::of(&QComboBox::activated), this, &CSektorNeueStoerung::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(bNNOk, &QPushButton::clicked, this, [this] { check(); });
    if (fart.verbinden_ohne_jahre)
        connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CSektorNeueStoerung::richte_pflichtfelder_ein()
{
    fstoerungsnr->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    fstoerungsnr->setze_pflicht(true);
    fuelle_bearbeiter();
}

// Silences only signals that the dialog itself emits. Those of its child widgets still get
// through, so code that fills them cannot rely on this block.
void CSektorNeueStoerung::blockiere(bool sperren) { blockSignals(sperren); }

// An empty list gives 0, as toInt does for text that is not a number.
int CSektorNeueStoerung::gib_jahr() const { return fjahrCombo->currentText().toInt(); }

// Picks the year to start with. The latest year is taken if the setting demands it, or if pruefen
// is set and the entry year is not offered: years 2019 and 2021 with entry year 2020 give 2021.
// Without pruefen the entry year is returned even when the list lacks it. Where the latest year is
// wanted but there are no years, the result is 0.
int CSektorNeueStoerung::gib_startjahr(bool pruefen) const
{
    const std::set<int> jahre = gib_jahre();
    const int erfassung = static_cast<int>(gib_erfassungsjahr());
    if (einstellung_ist_ja("/Privat/verwende_juengstes_jahr") || (pruefen && !jahre.count(erfassung)))
        return jahre.empty() ? 0 : *jahre.rbegin();
    return erfassung;
}

// fmodus 0 makes check call baue_stoerung before it accepts; with another value check closes the
// dialog without building.
void CSektorNeueStoerung::beginne_neuanlage()
{
    fmodus = 0;
    aktualisiere_nummernvorschlag();
}

// Preselects year, operator and network to match an existing source. An operator not offered in
// the starting year leaves the selection that jahrgewaehlt_slot made, and a netz_passt that fits
// no entry leaves the network that netzbetreiber_slot chose.
void CSektorNeueStoerung::waehle_wie_quelle(const QString& evunr, const std::function<bool(const QString&)>& netz_passt)
{
    const int jahr = gib_startjahr(fart.kopiejahr_geprueft);
    fjahrCombo->setze_aktuellen_text(CQString(QString::number(jahr)));
    jahrgewaehlt_slot(QString::number(jahr));
    const int i = fevunummern.indexOf(evunr);
    if (i < 0)
        return;
    // fevunummern and the combo box are filled side by side, so the index of the number is also
    // its row. The slot is called by hand because setCurrentIndex does not raise activated.
    fnbCombo->setCurrentIndex(i);
    netzbetreiber_slot(i);
    if (netz_passt) {
        for (int j = 0; j < fnetzCombo->count(); ++j) {
            if (netz_passt(fnetzCombo->itemText(j))) {
                fnetzCombo->setCurrentIndex(j);
                netz_slot(j);
                return;
            }
        }
        return;
    }
    // Without a test for networks the choice is hidden, not cleared: check still reads the network
    // currently selected in the hidden box.
    lNNevu->hide();
    fnetzCombo->hide();
    aktualisiere_nummernvorschlag();
}

// Rebuilds the operator list for a year and passes the selection on to netzbetreiber_slot. A
// non-empty aevunrvorgabe admits only the operator with that number. The map orders the numbers as
// text, so 1000 comes before 200. Empty text changes nothing.
void CSektorNeueStoerung::jahrgewaehlt_slot(const QString& jahrtext, const QString& aevunrvorgabe)
{
    if (jahrtext.isEmpty())
        return;
    const std::map<QString, QString> betreiber = gib_betreiber_des_jahres(static_cast<unsigned int>(jahrtext.toInt()));
    fevunummern.clear();
    fnbCombo->clear();
    const QString zuletzt = gib_evu_zuletzt();
    int gemerkt = 0;
    for (const auto& [nummer, name] : betreiber) {
        if (!aevunrvorgabe.isEmpty() && nummer != aevunrvorgabe)
            continue;
        // The size before the append is the row this operator is about to take. With 100, 200, 300
        // and 200 used last, gemerkt becomes 1; without a match it stays 0, the first entry.
        if (nummer == zuletzt)
            gemerkt = fevunummern.size();
        fevunummern << nummer;
        fnbCombo->fuege_eintrag_ein(CQString(nummer + QLatin1Char(' ') + name));
    }
    if (!fevunummern.isEmpty()) {
        fnbCombo->setCurrentIndex(gemerkt);
        netzbetreiber_slot(gemerkt);
    }
    fnbCombo->setEnabled(fevunummern.size() != 1);
}

// Refills the networks of the chosen operator for the current year. fnetzwahl keeps the same order
// as the combo box and is also what finde_nummer searches, so the two must be changed together.
void CSektorNeueStoerung::netzbetreiber_slot(int aidx)
{
    if (aidx < 0 || aidx >= fevunummern.size())
        return;
    fnetzCombo->clear();
    fnetzwahl.clear();
    std::map<QString, SSektorNetzwahl> geordnet;
    // The map sorts by sortierung and keeps only the first of two networks with an equal key, so
    // the key must be unique within an operator. The key is copied before the network is moved,
    // since a pair builds its first member first.
    for (SSektorNetzwahl& netz : gib_netze_zur_wahl(static_cast<unsigned int>(gib_jahr()), fevunummern[aidx]))
        geordnet.emplace(netz.sortierung, std::move(netz));
    const QString zuletzt = gib_netz_zuletzt();
    int gemerkt = 0;
    for (const auto& [sortierung, netz] : geordnet) {
        if (netz.nummer == zuletzt)
            gemerkt = static_cast<int>(fnetzwahl.size());
        fnetzCombo->fuege_eintrag_ein(CQString(netz.text));
        fnetzwahl.push_back(netz);
    }
    // Only with a network to choose is the number field activated and, if fart asks for it, OK
    // enabled again after richte_ein disabled it.
    if (!fnetzwahl.empty()) {
        fnetzCombo->setCurrentIndex(gemerkt);
        netz_slot(gemerkt);
        if (fart.ok_ein_mit_netzen)
            bNNOk->setEnabled(true);
        fstoerungsnr->setze_aktiv(true);
    }
    fnetzCombo->setEnabled(fnetzwahl.size() != 1);
    // Needed for an operator without networks, where netz_slot was not called.
    aktualisiere_nummernvorschlag();
}

void CSektorNeueStoerung::netz_slot(int) { aktualisiere_nummernvorschlag(); }

void CSektorNeueStoerung::bearbeiter_slot() { bearbeiter_gewaehlt(); }

// Suggests the number that follows the last one given in the selected year and shows that last one
// beside it. It overwrites the field, so a number typed by hand is lost when year, operator or
// network is chosen afterwards.
void CSektorNeueStoerung::aktualisiere_nummernvorschlag()
{
    const int jahr = gib_jahr();
    const CQString zuletzt = gib_zuletzt_vergebene_nummer(jahr);
    zeige_zuletzt(textzuletzt, fzuletztVerwendetText, zuletzt);
    fstoerungsnr->setze_text(gib_naechste_nummer(static_cast<unsigned int>(jahr), zuletzt));
}

// Finds which number an entry text begins with; the member pointer chooses between operator and
// network number. The separator is part of the comparison: with a space, 12 does not match the
// entry "123 Nord". The entries must therefore be written as number, trenner, rest. No match gives
// an empty string.
QString CSektorNeueStoerung::finde_nummer(const QString& text, QString SSektorNetzwahl::*nummer) const
{
    for (const SSektorNetzwahl& netz : fnetzwahl)
        if (text.startsWith(netz.*nummer + fart.trenner, Qt::CaseSensitive))
            return netz.*nummer;
    return QString();
}

// The search runs over the loaded networks, not over fevunummern. An operator without networks
// thus counts as not chosen, and check warns about both operator and network.
QString CSektorNeueStoerung::gib_gewaehlte_evunr() const
{
    return finde_nummer(fnbCombo->currentText(), &SSektorNetzwahl::evunr);
}

QString CSektorNeueStoerung::gib_gewaehlte_netznr() const
{
    return finde_nummer(fnetzCombo->currentText(), &SSektorNetzwahl::nummer);
}

void CSektorNeueStoerung::warnung(const char* titel, const char* text)
{
    zeige_warnung(this, fart.texte.meldungskontext, titel, text, fart.warnung_mit_vorgabeknopf);
}

// Validates the entries and closes the dialog if they hold. The return value is 0 on every path;
// success shows only through accept. A missing connection, right or person ends the check at once,
// while later faults are gathered in annehmen so that the user sees them all in one pass.
int CSektorNeueStoerung::check()
{
    const int jahr = gib_jahr();
    if (!ist_verbunden())
        return 0;
    if (!darf_alle_stoerungen_schreiben() && !darf_im_jahr_anlegen(jahr)) {
        zeige_fehlendes_recht(this, fart.texte.rechtekontext, "Sie haben keine Berechtigung zum Anlegen von Ereignissen !");
        return 0;
    }
    const QString bearbeiter = eAnwender->currentText().trimmed();
    if (!pruefe_bearbeiter())
        return 0;
    bool annehmen = true;
    const QString evunr = gib_gewaehlte_evunr();
    if (evunr.isEmpty()) {
        warnung("Netzbetreiber", "Bitte wählen Sie einen Netzbetreiber aus !");
        annehmen = false;
    }
    const QString netznr = gib_gewaehlte_netznr();
    if (netznr.isEmpty()) {
        warnung("Netznummer", "Bitte geben Sie eine Netznummer ein !");
        annehmen = false;
    }
    // Operator and network are remembered before the number is tested, so they are kept even if
    // the number is then refused and the dialog stays open.
    if (annehmen && gib_ovmisc_kundenversion() != 1)
        merke_zuletzt(evunr, netznr);
    const CQString nummer = fstoerungsnr->gib_text();
    bool vergeben = !ist_nummer_geladen_frei(nummer, static_cast<unsigned int>(jahr));
    if (!vergeben) {
        // Faults not loaded (filters, rights) count too; a failed question
        // refuses as well.
        bool fehler = false;
        // The function must run before fehler is read, so the order of the operands matters:
        // swapped, the flag would still be false and a failed query would pass as a free number.
        vergeben = ist_nummer_in_datenbank(jahr, nummer, &fehler) || fehler;
    }
    if (vergeben) {
        warnung("Störungsnummer", "Störungsnummer bereits vorhanden (Jahr) !");
        annehmen = false;
    }
    if (!annehmen)
        return 0;
    // The fault is built while the form still holds the entries and before accept ends the dialog.
    if (fmodus == 0)
        baue_stoerung(jahr, evunr, netznr, nummer, bearbeiter);
    setze_erfassungsjahr(static_cast<unsigned int>(jahr));
    accept();
    return 0;
}

CSektorNeuesNetz::CSektorNeuesNetz(QWidget* eltern, const SSektorNeuesNetzArt& art) : QDialog(eltern), fart(art)
{
    baue_formular();
}

CSektorNeuesNetz::~CSektorNeuesNetz() = default;

// Lays out the network form with the same three styles as the fault dialog. The grid is kept in
// fgitter, so a sector can put its own widgets into the free row after construction.
void CSektorNeuesNetz::baue_formular()
{
    const SSektorNeuesNetzArt::EMasse masse = fart.masse;
    const bool schlicht = masse == SSektorNeuesNetzArt::schlicht;
    const bool wachsend = masse == SSektorNeuesNetzArt::wachsend;
    const char* kontext = fart.texte.formkontext;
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
    setWindowTitle(tr_form(fart.texte.titel));
    resize(580, 216);
    setSizeGripEnabled(true);
    lAnwender = fett(this, tr_form("Bearbeiter"), "lAnwender");
    if (wachsend)
        lAnwender->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (schlicht)
        lAnwender->setMinimumWidth(50);
    else
        mindestens(lAnwender, wachsend ? 50 : 0, 0);
    eAnwender = neue_liste(this, true, "eAnwender");
    eAnwender->setToolTip(tr_form("Name des Bearbeiters (Anwender)<BR>beziehungsweise (Windows-) Benutzerkennung"));
    eAnwender->setDuplicatesEnabled(false);
    lNNjahr = fett(this, tr_form("Berichtsjahr:"), "lNNjahr");
    mindestmass(lNNjahr, 130, 20);
    vNNjahr = new QSpinBox(this);
    vNNjahr->setObjectName(QStringLiteral("vNNjahr"));
    // This range lies inside the bounds 1990 to 2100 that jahrgewaehlt_slot accepts.
    vNNjahr->setRange(1994, 2050);
    if (wachsend)
        vNNjahr->setMinimumSize(80, 20);
    else
        vNNjahr->setMinimumWidth(80);
    lNNevu = fett(this, tr_form("Netzbetreiber:"), "lNNevu");
    mindestmass(lNNevu, 130, 20);
    cNNevu = neue_liste(this, false, "cNNevu");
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
    // The field displays fewer characters than it accepts. Its width limit is 8 * 9 + 12 = 84 for
    // an N of 9 pixels, while an N of 8 pixels needs 76 and stays at 80.
    vNNnetzid->setMaxLength(20);
    // At most 80 pixels unless eight characters need more under the font.
    vNNnetzid->setMaximumWidth(
        std::max(80, vNNnetzid->fontMetrics().horizontalAdvance(QStringLiteral("NNNNNNNN")) + 12));
    // Outside schlicht the field stays inactive until aktualisiere_netznummer has put a suggestion
    // into it.
    if (!schlicht)
        vNNnetzid->setze_aktiv(false);
    textzuletzt = fett(this, tr_form("Zuletzt verwendet"), "textzuletzt");
    if (wachsend)
        textzuletzt->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    else if (!schlicht)
        mindestens(textzuletzt, 0, 0);
    textzuletzt->hide();
    fzuletztVerwendetText = new QLabel(QStringLiteral("0"), this);
    fzuletztVerwendetText->setObjectName(QStringLiteral("fzuletztVerwendetText"));
    if (!schlicht)
        fzuletztVerwendetText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bNNOk = neuer_knopf(this, tr_form("&Ok"), "bNNOk");
    bNNOk->setShortcut(QKeySequence(tr_form("Alt+O")));
    bNNOk->setMinimumSize(80, 25);
    if (wachsend)
        bNNOk->setAutoDefault(true);
    bNNOk->setDefault(true);
    bNNCancel = neuer_knopf(this, tr_form("&Abbrechen"), "bNNCancel");
    bNNCancel->setShortcut(QKeySequence(tr_form("Alt+A")));
    bNNCancel->setMinimumSize(80, 25);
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
    // The buttons leave one row free below the number for the spare height: number row 3 puts them
    // in row 5 with row 4 stretching, number row 4 puts them in row 6 with the spacer in row 5.
    fgitter->addLayout(knoepfe, zeile + 2, 0, 1, 4);
    setTabOrder(eAnwender, vNNjahr);
    setTabOrder(vNNjahr, cNNevu);
    setTabOrder(cNNevu, vNNnetzid);
    setTabOrder(vNNnetzid, bNNOk);
    setTabOrder(bNNOk, bNNCancel);
}

// Fills the operators, preselects the one used last and connects the widgets. Unlike the fault
// dialog it calls no slot itself, so the first number is suggested only when the year changes or
// the user picks an operator. Call it once, or entries and connections are doubled.
void CSektorNeuesNetz::richte_ein()
{
    blockSignals(true);
    const QString zuletzt = gib_evu_zuletzt();
    int auswahl = 0;
    for (const auto& [nummer, name] : gib_alle_netzbetreiber()) {
        // The size before the append is the row of this operator, so list and combo box must grow
        // in step.
        if (nummer == zuletzt)
            auswahl = fevunummern.size();
        cNNevu->fuege_eintrag_ein(CQString(nummer + QLatin1Char(' ') + name));
        fevunummern << nummer;
    }
    if (!fevunummern.isEmpty())
        cNNevu->setCurrentIndex(auswahl);

    vNNnetzid->setze_farbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    vNNnetzid->setze_pflicht(true);
    // setValidator does not take ownership; the dialog as parent deletes the validator.
    vNNnetzid->setValidator(new CStringValidator(false, false, this, true, CQString(), true));
    fuelle_bearbeiter();

    // Unlike activated, textChanged also reports a year set in code, so a sector that sets it
    // after this point gets a new suggestion.
    connect(vNNjahr, &QSpinBox::textChanged, this, &CSektorNeuesNetz::jahrgewaehlt_slot);
    connect(cNNevu, QOverload<int>::of(&QComboBox::activated), this, &CSektorNeuesNetz::netzbetreiber_slot);
    connect(eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
    connect(bNNOk, &QPushButton::clicked, this, [this] { check(); });
    connect(bNNCancel, &QPushButton::clicked, this, &QDialog::reject);
    blockSignals(false);
}

// Gives the row only if fevunummern has an entry for it, else -1, for instance with an empty list;
// callers must test for that before indexing.
int CSektorNeuesNetz::gib_betreiberindex() const
{
    const int i = cNNevu->currentIndex();
    return i >= 0 && i < fevunummern.size() ? i : -1;
}

QString CSektorNeuesNetz::gib_gewaehlte_evunr() const
{
    const int i = gib_betreiberindex();
    return i < 0 ? QString() : fevunummern[i];
}

// Replaces the content of the field, including a number typed by hand. The valid mark is withdrawn
// after the text is set, so that it applies to the new suggestion, and the field is then
// activated.
void CSektorNeuesNetz::aktualisiere_netznummer()
{
    zeige_zuletzt(textzuletzt, fzuletztVerwendetText, gib_zuletzt_vergebene_netznummer());
    vNNnetzid->setze_text(gib_naechste_netznummer());
    vNNnetzid->setze_gueltig(false);
    vNNnetzid->setze_aktiv(true);
}

// The year only decides whether a new suggestion is made; text that is not a number or lies
// outside 1990 to 2100 leaves the field as it is.
void CSektorNeuesNetz::jahrgewaehlt_slot(const QString& jahr)
{
    bool zahl = false;
    const int j = jahr.toInt(&zahl);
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

// Reports each number as taken and leaves the error flag alone. A sector that sets
// datenbank_fragen needs its own version, or check refuses every non-empty number.
bool CSektorNeuesNetz::ist_netznummer_in_datenbank(const CQString&, bool*) const { return true; }

void CSektorNeuesNetz::warnung(const char* titel, const char* text)
{
    zeige_warnung(this, fart.texte.meldungskontext, titel, text, false);
}

// Works like the check of the fault dialog: connection, right and person end it at once, later
// objections are gathered. It returns 0 on every path and builds nothing; after accept the entries
// are still in the form to be read.
int CSektorNeuesNetz::check()
{
    if (!ist_verbunden())
        return 0;
    if (!pruefe_recht_b_grant()) {
        zeige_fehlendes_recht(this, fart.texte.rechtekontext, "Sie haben keine Berechtigung zum Anlegen von Netzen !");
        return 0;
    }
    if (!pruefe_bearbeiter())
        return 0;
    bool annehmen = pruefe_vor_nummer();
    // Trimming makes a number of blanks count as empty.
    const CQString nummer(vNNnetzid->gib_text().trimmed());
    if (nummer.isEmpty()) {
        warnung("Netznummer", "Bitte geben Sie eine Netznummer ein !");
        annehmen = false;
    }
    // An empty number has already been refused; leere_nummer_pruefen only decides whether it is
    // also compared with the loaded networks, which can add a second warning. It never reaches the
    // database query.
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
    // Called even when the dialog is already refused, so that its own messages appear in the same
    // pass; joining it to annehmen with a short-circuit would lose them.
    if (!pruefe_nach_nummer())
        annehmen = false;
    if (annehmen)
        accept();
    return 0;
}
