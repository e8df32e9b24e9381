/*
 * Builds the page for one operator's low-voltage reference network, shows the figures of the
 * chosen year and operator and stores edited ones. The CCnetzbetreiber constructor only creates
 * widgets; baue_netzbetreiberseite fills them, zeige_bezugsnetz reloads them when the user picks
 * another year or operator, and speichere_bezugsnetz writes them back. Networks are looked up,
 * created and written through the callbacks of gib_bezugsnetz_dienste, each tested before use. Two
 * flags tie the steps together: flaedt is set while code fills the fields, so that the slots
 * ignore it, and fgeaendert marks edits waiting to be stored.
 */
#include "zevav/app/einstellungen_bezugsnetz.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/textwert.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/cwidget.h"
#include "foundation/widgets/textplatz.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/einstellungen_intern.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

namespace {

QString tr_d(const char* text) { return QCoreApplication::translate("CZevavEinstellungen", text); }

template <class T>
T* neu(QWidget* eltern, const char* name)
{
    return einstellungen_intern::neues_element<T>(eltern, name);
}

// Only year and operator vary; voltage group and network number are fixed, so an operator has one
// reference network key per year. Display and storing both build their key here and therefore
// address the same network.
CSchluessel bezugsnetz_schluessel(int jahr, const QString& evunummer)
{
    CSchluessel s;
    s.jahr = static_cast<uint32_t>(jahr);
    s.evunummer = CQString(evunummer);
    s.spgruppe = E_SPG_0_4KV;
    s.netz_nr = CQString("XUEV_NS_");
    return s;
}

// A missing finde callback counts as "not found"; energie and kunden then keep the values the
// caller gave them.
bool finde_netz(const CSchluessel& s, double& energie, double& kunden)
{
    const auto& dienste = gib_bezugsnetz_dienste();
    return dienste.finde && dienste.finde(s, energie, kunden);
}

// Without a callback the text is built from year and network number, for example "2014 XUEV_NS_";
// the operator is not part of this fallback.
CQString anzeigetext(const CSchluessel& s)
{
    const auto& dienste = gib_bezugsnetz_dienste();
    return dienste.anzeigetext ? dienste.anzeigetext(s) : CQString(QString::number(s.jahr) + " " + s.netz_nr);
}

// Modal: exec() returns only after the user has closed the box. An empty knopf gives the standard
// Ok button, any other text a button of its own with the accept role.
void melde(QWidget* eltern, QMessageBox::Icon art, const QString& titel, const QString& text,
           const QString& knopf = QString())
{
    QMessageBox box(art, titel, text, QMessageBox::NoButton, eltern);
    if (knopf.isEmpty())
        box.addButton(QMessageBox::Ok);
    else
        box.addButton(knopf, QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace

// One table for the whole program, created at the first call. The reference is writable, so
// whoever supplies the network layer assigns its callbacks here; until then every entry is empty.
SBezugsnetzDienste& gib_bezugsnetz_dienste()
{
    static SBezugsnetzDienste dienste;
    return dienste;
}

int gib_hoechstes_berichtsjahr() { return 2014; }

// Creates and arranges the widgets without reading settings or networks, so the page can be built
// on its own. The children belong to the page through their Qt parent.
CCnetzbetreiber::CCnetzbetreiber(QWidget* eltern, const CQString& name) : QWidget(eltern)
{
    // Hides QObject::tr on purpose of the context: the texts are looked up under
    // "ui_netzbetreiber", not under the class name.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_netzbetreiber", text); };
    setObjectName(name.isEmpty() ? QStringLiteral("ui_netzbetreiber") : QString(name));
    resize(552, 378);
    setMinimumSize(500, 150);
    setWindowTitle(tr("ui_netzbetreiber"));
    setToolTip(tr("<html><head/><body><p><b>Niederspannungsbezugsnetz</b><br/>Netznummer: XUEV_NS_</p><p></p>"
                  "<p>ACHTUNG: Ab dem Erfassungsjahr 2015 wird das Niederspannungsbezugsnetz nicht mehr "
                  "verwendet!</p></body></html>"));
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    auto label = [this](const char* name, const QString& text, bool fett) {
        auto* l = neu<QLabel>(this, name);
        l->setText(text);
        QFont schrift = l->font();
        schrift.setBold(fett);
        l->setFont(schrift);
        l->setMinimumHeight(20);
        return l;
    };
    auto breite_80 = [](QWidget* w) {
        w->setMinimumSize(80, 20);
        w->setMaximumWidth(80);
    };

    lNNjahr = label("lNNjahr", tr("Berichtsjahr:"), true);
    lNNjahr->setMinimumWidth(130);
    lNNjahr->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    vNNjahr = neu<QSpinBox>(this, "vNNjahr");
    // The lower limit stays in force; the upper one is replaced by gib_hoechstes_berichtsjahr()
    // when the dialog takes over the page.
    vNNjahr->setRange(1994, 2050);
    breite_80(vNNjahr);
    lNNevu = label("lNNevu", tr("Netzbetreiber:"), true);
    lNNevu->setMinimumWidth(130);
    cNNevu = new CComboBox(this, CQString("cNNevu"));
    cNNevu->setMinimumSize(200, 20);
    Niederspannung = label("Niederspannung", tr("Niederspannung NS:"), true);
    AnzahlKunden = label("AnzahlKunden", tr("Anzahl Netzkunden:"), false);
    AnzahlKunden->setToolTip(tr("nur Mittelspannung (wahlfrei)"));
    vNANk = neu<QSpinBox>(this, "vNANk");
    vNANk->setRange(0, 99999999);
    vNANk->setSingleStep(1);
    vNANk->setValue(0);
    vNANk->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    breite_80(vNANk);
    Energie = label("Energie", tr("Gesamtenergieabgabe:"), false);
    Energie->setToolTip(tr("nur Hoch- und Höchstspannung"));
    vNAEn = neu<QLineEdit>(this, "vNAEn");
    // At least 80 px, and room for the largest value with six decimals.
    vNAEn->setFixedWidth(std::max(80, vNAEn->fontMetrics().horizontalAdvance(QStringLiteral("99999.999999")) + 12));
    vNAEn->setMinimumHeight(20);
    EinheitEnergie = label("EinheitEnergie", tr("[GWh]"), false);
    EinheitEnergie->setMinimumWidth(50);
    netzStatus = label("netzStatus", tr("textLabel1"), false);
    GroupNSBezVerwendung = neu<QGroupBox>(this, "GroupNSBezVerwendung");
    GroupNSBezVerwendung->setTitle(tr("Verwendung NS-Bezugsnetz"));
    gridLayout = new QGridLayout(GroupNSBezVerwendung);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    checkBoxNSBezVerwendung = neu<QCheckBox>(GroupNSBezVerwendung, "checkBoxNSBezVerwendung");
    checkBoxNSBezVerwendung->setText(
        tr("Verwendung NS-Bezugsnetz (Es werden keine oder nicht alle Niederspannungsnetze erfasst)"));
    gridLayout->addWidget(checkBoxNSBezVerwendung, 0, 0);

    QGridLayout* g = gridLayout_2;
    g->addWidget(lNNjahr, 0, 0);
    g->addWidget(vNNjahr, 0, 1);
    g->addItem(new QSpacerItem(336, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 1, 2);
    g->addWidget(lNNevu, 1, 0);
    g->addWidget(cNNevu, 1, 1, 1, 3);
    g->addWidget(Niederspannung, 2, 0);
    g->addWidget(AnzahlKunden, 3, 0);
    g->addWidget(vNANk, 3, 1);
    g->addItem(new QSpacerItem(16, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 3);
    g->addWidget(Energie, 4, 0);
    g->addWidget(vNAEn, 4, 1);
    g->addWidget(EinheitEnergie, 4, 2);
    g->addWidget(netzStatus, 5, 0);
    g->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Fixed), 6, 0);
    g->addWidget(GroupNSBezVerwendung, 7, 0, 1, 4);
    g->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 2);
    QWidget::setTabOrder(vNNjahr, cNNevu);
    QWidget::setTabOrder(cNNevu, vNANk);
    QWidget::setTabOrder(vNANk, vNAEn);
    lass_texte_wachsen(this);
}

// Creates the page at the first call only. Later calls keep the widgets with year and check box,
// reload the operator list, show the network again and insert the tab at the new position.
void CZevavEinstellungen::baue_netzbetreiberseite(int& position)
{
    // Hides the helper template of the same name inside this function.
    const bool neu = !fnetzbetreiberseite;
    if (neu) {
        QWidget* c = nullptr;
        fcontainer_netzbetreiber = neuer_container("netzbetreiber", c);
        fnetzbetreiberseite = new CCnetzbetreiber(c, CQString());
        // The cast is unchecked: neuer_container has to deliver a content widget whose layout is a
        // QGridLayout.
        static_cast<QGridLayout*>(c->layout())->addWidget(fnetzbetreiberseite, 0, 0);
        // QLineEdit does not take ownership of a validator, hence the field is passed as its
        // parent.
        fnetzbetreiberseite->vNAEn->setValidator(new CDoubleValidator(0, 99999, 6, fnetzbetreiberseite->vNAEn));
        const int hoechstes = gib_hoechstes_berichtsjahr();
        fnetzbetreiberseite->vNNjahr->setMaximum(hoechstes);
        // The limit is applied while the value is still unsigned, so a huge setting cannot turn
        // negative in the cast. A stored 2020 becomes 2014; a stored 0 is raised to 1994 by the
        // spin box's own minimum.
        const int jahr = static_cast<int>(std::min<unsigned>(gib_uint_einstellung("/Privat/Erfassungsjahr"),
                                                             static_cast<unsigned>(hoechstes)));
        fnetzbetreiberseite->vNNjahr->setValue(jahr);
        fnetzbetreiberseite->checkBoxNSBezVerwendung->setChecked(
            einstellung_ist_ja("/Privat/Verwendung_NS_Bezugsnetz"));
    }
    CCnetzbetreiber* seite = fnetzbetreiberseite;

    const auto& dienste = gib_bezugsnetz_dienste();
    // A catalogue that cannot be read is reported but does not stop the page; the list is then
    // filled with whatever aktive_namen() returns.
    try {
        if (dienste.lese_netzbetreiber) dienste.lese_netzbetreiber();
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    }
    {
        const QSignalBlocker sperre(seite->cNNevu);
        seite->cNNevu->clear();
        // fnetzbetreiber runs parallel to the combo box: entry i holds the operator number of row
        // i. Both must be cleared and extended together, since display and storing translate the
        // current row through this list.
        fnetzbetreiber.clear();
        const CQString zuletzt = gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet");
        int auswahl = 0;
        for (const auto& eintrag : CNetzBetreiberData::aktive_namen()) {
            // The size before the append is the row this operator is about to get: with two
            // entries already in the list it is 2, the third row. If the last used operator is not
            // among the names, row 0 stays selected.
            if (eintrag.first == zuletzt) auswahl = fnetzbetreiber.size();
            seite->cNNevu->addItem(eintrag.first + " " + eintrag.second);
            fnetzbetreiber.append(eintrag.first);
        }
        if (!fnetzbetreiber.isEmpty()) seite->cNNevu->setCurrentIndex(auswahl);
    }
    // Lowers the constructor's limit by one, so that 99999999 cannot be entered as a number of
    // customers.
    if (seite->vNANk->maximum() > 99999998) seite->vNANk->setMaximum(99999998);

    // Connected once, because a second connection would run each slot twice per change, and only
    // after the start values are set, so that those do not reach the slots. activated reports
    // choices by the user, not setCurrentIndex.
    if (neu) {
        connect(seite->cNNevu, QOverload<int>::of(&QComboBox::activated), this,
                [this](int i) { netzbetreiber_slot(i); });
        connect(seite->vNNjahr, &QSpinBox::textChanged, this,
                [this](const QString& text) { jahrgewaehlt_slot(text); });
        connect(seite->vNAEn, &QLineEdit::textChanged, this, [this](const QString&) { valuechanged_slot(); });
        connect(seite->vNANk, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int) { valuechanged_slot(); });
        connect(seite->checkBoxNSBezVerwendung, &QCheckBox::toggled, this, [this](bool) { valuechanged_slot(); });
    }

    fgeaendert = false;
    flaedt = true;
    zeige_bezugsnetz();
    // zeige_bezugsnetz ends with flaedt cleared, so it is set again to keep the slots quiet while
    // the tab is inserted.
    flaedt = true;
    // The old position is used and the caller's counter moves on: called with 3, the tab goes to
    // index 3 and the next page gets 4.
    gib_form().tabWidget->insertTab(position++, fcontainer_netzbetreiber, tr_d("Netzbetreiber"));
    flaedt = false;
}

// Loads the network of the selected year and operator into the fields, overwriting what they show.
// It only looks in memory; reading from the database is left to speichere_bezugsnetz. flaedt is
// cleared at the end whatever its state on entry.
void CZevavEinstellungen::zeige_bezugsnetz()
{
    if (!fnetzbetreiberseite) return;
    CCnetzbetreiber* seite = fnetzbetreiberseite;
    flaedt = true;
    fbezugsjahr = seite->vNNjahr->value();
    // Together with fbezugsjahr this is the state speichere_bezugsnetz compares with; 0 matches
    // the field when no network is found.
    fbezugskunden = 0;
    bool gefunden = false;
    const int index = seite->cNNevu->currentIndex();
    if (index >= 0 && index < fnetzbetreiber.size()) {
        double energie = 0.0;
        double kunden = 0.0;
        if (finde_netz(bezugsnetz_schluessel(fbezugsjahr, fnetzbetreiber.at(index)), energie, kunden)) {
            gefunden = true;
            seite->netzStatus->hide();
            fbezugskunden = static_cast<int32_t>(kunden);
            seite->vNANk->setValue(fbezugskunden);
            seite->vNAEn->setText(CQString::formatiere_zahl(energie, 6));
            // finde delivers only energy and customers, so the check box follows the setting.
            seite->checkBoxNSBezVerwendung->setChecked(einstellung_ist_ja("/Privat/Verwendung_NS_Bezugsnetz"));
        }
    }
    // Without a network the fields are zeroed in both branches; the setting only decides whether
    // the user is told that the network does not exist yet.
    if (!gefunden && einstellung_ist_ja("/Privat/Verwendung_NS_Bezugsnetz")) {
        seite->netzStatus->setText(tr_d("Niederspannungs Bezugsnetz noch nicht vorhanden !"));
        seite->netzStatus->show();
        seite->vNANk->setValue(0);
        seite->vNAEn->setText(QStringLiteral("0."));
        fgeaendert = false;
    } else if (!gefunden) {
        // No values of another year or operator stay on the page.
        seite->netzStatus->hide();
        seite->vNANk->setValue(0);
        seite->vNAEn->setText(QStringLiteral("0."));
        fgeaendert = false;
    }
    flaedt = false;
}

void CZevavEinstellungen::valuechanged_slot()
{
    if (flaedt) return;
    fgeaendert = true;
}

void CZevavEinstellungen::jahrgewaehlt_slot(const QString& as)
{
    if (flaedt || as.isEmpty()) return;
    bool ok = false;
    const int jahr = as.toInt(&ok);
    // Runs while the user is typing, so incomplete years must be passed over: "201" does nothing,
    // "2013" reloads. The text is only tested; zeige_bezugsnetz takes the year from the spin box.
    if (ok && jahr >= 1990 && jahr <= 2100) zeige_bezugsnetz();
}

void CZevavEinstellungen::netzbetreiber_slot(int aidx)
{
    if (flaedt) return;
    if (aidx >= 0 && aidx < fnetzbetreiber.size()) zeige_bezugsnetz();
}

// Order of work: decide whether anything has to be stored, find the network in memory or database,
// create it if needed, set its values, write it. The result is false only when reading from the
// database fails; other problems are reported and still give true.
bool CZevavEinstellungen::speichere_bezugsnetz()
{
    if (!fnetzbetreiberseite) return true;
    CCnetzbetreiber* seite = fnetzbetreiberseite;
    const auto& dienste = gib_bezugsnetz_dienste();
    const QString programm = gib_programmname();

    // Compares with the last displayed state as well as relying on the flag: 1200 customers shown
    // and 1250 in the field count as a change.
    if (seite->vNNjahr->value() != fbezugsjahr || seite->vNANk->value() != fbezugskunden) fgeaendert = true;
    const int index = seite->cNNevu->currentIndex();
    // Without a valid operator row there is no key. The return below then also keeps at(index)
    // within the list.
    if (index < 0 || index >= fnetzbetreiber.size()) fgeaendert = false;
    fbezugskunden = seite->vNANk->value();
    // The field shows the program's decimal character.
    bool zahl = false;
    double energie = string_zu_double(seite->vNAEn->text().toStdString(), &zahl);
    // Text that is no number, and the value 99999999, count as no energy.
    if (!zahl || energie == 99999999.0) energie = 0.0;
    // Comes last so that it overrides the tests above: with the box checked, 0 customers and 0
    // energy store nothing, while 0 customers and 0.5 GWh do.
    if (fbezugskunden < 1 && energie <= 0 && seite->checkBoxNSBezVerwendung->isChecked()) fgeaendert = false;
    if (!fgeaendert) return true;
    fgeaendert = false;

    CSchluessel schluessel = bezugsnetz_schluessel(seite->vNNjahr->value(), fnetzbetreiber.at(index));
    double e_alt = 0.0;
    double k_alt = 0.0;
    bool vorhanden = finde_netz(schluessel, e_alt, k_alt);
    if (!vorhanden && mit_datenbank() && dienste.lese_aus_datenbank) {
        const CQString fehler = dienste.lese_aus_datenbank(schluessel);
        if (!fehler.isEmpty()) {
            const QString text =
                tr_d("Netz %1 kann NICHT aus Datenbank gelesen werden: %2").arg(anzeigetext(schluessel), fehler);
            CQCat::gib_instanz()->warn(CQString(text));
            melde(this, QMessageBox::Critical, programm, text);
            return false;
        }
        // The database read puts the network into memory, so only a second lookup shows whether
        // there was one. No error and still nothing found leads to creation below.
        vorhanden = finde_netz(schluessel, e_alt, k_alt);
    }
    if (!vorhanden) {
        // The right is asked for only when working with a database; a missing callback counts as
        // refused.
        if (mit_datenbank() && !(dienste.darf_netze_anlegen && dienste.darf_netze_anlegen())) {
            melde(this, QMessageBox::Information, programm,
                  QObject::tr("Sie haben keine Berechtigung zum Anlegen von Netzen !"));
            return true;
        }
        if (!dienste.lege_an) return true;
        // Set only for a network about to be created; the lookups above work without these two
        // fields.
        schluessel.sternpunkt = E_STERNPUNKT_KEINE_ANGABE;
        schluessel.netzart = E_NETZART_KABEL;
        try {
            dienste.lege_an(schluessel);
        } catch (CFehlerBasis& fehler) {
            CQCat::gib_instanz()->error(CQString(tr_d("Fehler beim Anlegen des Netzes")));
            fehler.melde(false);
            melde(this, QMessageBox::Critical, programm, tr_d("Niederspannungsnetz kann nicht angelegt werden !"));
            return true;
        }
        if (mit_datenbank() && dienste.lege_in_datenbank_an) {
            const CQString fehler = dienste.lege_in_datenbank_an(schluessel);
            if (!fehler.isEmpty()) {
                const QString text = tr_d("Netz %1 kann NICHT in Datenbank angelegt werden: %2")
                                         .arg(anzeigetext(schluessel), fehler);
                CQCat::gib_instanz()->warn(CQString(text));
                melde(this, QMessageBox::Critical, programm, text);
            }
        }
    }

    SBezugsnetzWerte werte;
    werte.energie = energie;
    werte.kunden = fbezugskunden;
    werte.verwendet = seite->checkBoxNSBezVerwendung->isChecked();
    // schreibe receives nothing but the key, so the values must be in the network before it is
    // called.
    if (dienste.setze_werte) dienste.setze_werte(schluessel, werte);
    if (mit_datenbank()) {
        if (dienste.darf_aendern && dienste.darf_aendern(schluessel)) {
            const CQString fehler = dienste.schreibe ? dienste.schreibe(schluessel) : CQString();
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                CQCat::gib_instanz()->error(
                    CQString(QObject::tr("CZevavEinstellungen::resultsSonst::Fehler beim Schreiben in DB")));
                melde(this, QMessageBox::Critical, programm, tr_d("Fehler beim Schreiben in DB"));
            }
        } else {
            melde(this, QMessageBox::Information, tr_d("NS Netz bearbeiten"),
                  tr_d("Keine Rechte zum Modifizieren der Netzdaten !"), tr_d("&Ok"));
        }
    } else {
        if (dienste.markiere_geaendert) dienste.markiere_geaendert(schluessel);
        // baue_netzbetreiberseite reads these two settings to preselect year and operator when the
        // page is next created or refilled.
        setze_einstellung_wert("/Privat/Erfassungsjahr", schluessel.jahr);
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", schluessel.evunummer);
    }
    return true;
}
