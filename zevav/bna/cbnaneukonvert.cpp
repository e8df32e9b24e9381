#include "zevav/bna/cbnaneukonvert.h"

#include "zevav/bna/bna_dialog_anbindung.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_statusdateien.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/bna/cbnathread.h"
#include "zevav/model/bna_zusatzdaten.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/registrierung_strom.h"

#include "evaluations/chilfesystem.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QXmlStreamReader>

#include <cmath>

SBNADialogAnbindung& gib_bna_dialog_anbindung()
{
    static SBNADialogAnbindung anbindung;
    return anbindung;
}

namespace {

QString tr_k(const char* text) { return QCoreApplication::translate("CBNANeuKonvert", text); }

void setze_textfarbe(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    p.setColor(QPalette::Text, farbe);
    w->setPalette(p);
}

bool ist_neuer(const QString& a, const QString& b)
{
    return QFileInfo(a).lastModified() > QFileInfo(b).lastModified();
}

// Relative comparison of two network values; both below 1e-100 are equal.
bool nahezu_gleich(double a, double b, double prozent)
{
    const bool a_null = std::fabs(a) < 1e-100;
    const bool b_null = std::fabs(b) < 1e-100;
    if (a_null && b_null) return true;
    if (a_null || b_null) return false;
    const double x = std::fabs(a) >= std::fabs(b) ? a : b;
    const double y = std::fabs(a) >= std::fabs(b) ? b : a;
    return std::fabs((x - y) / x) <= prozent / 100.0;
}

// Texts of the elements VSU_1_2 .. VSU_1_8 (any prefix) of the network file.
QMap<QString, QString> lies_netzwerte(const QString& datei)
{
    QMap<QString, QString> werte;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return werte;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (name.startsWith(QLatin1String("VSU_1_")) && name.size() == 7 && !werte.contains(name))
            werte.insert(name, xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
    }
    return werte;
}

}  // namespace

CBNANeuKonvert::CBNANeuKonvert(QWidget* eltern, const CQString& /*name*/, bool /*flag*/, Qt::WindowFlags flags)
    : QDialog(eltern, flags), CBNAUebertrager(this)
{
    ffuellen = true;
    form.setupUi(this);
    setWindowTitle(tr_k("Datenübertragung zur BNetzA mit XML Webservice 2008"));
    bna_konfiguration_geladen = false;
    fnetzkonfiguration_geladen = false;

    connect(form.dirBNApushButton, &QPushButton::released, this, &CBNANeuKonvert::BNAAusgabeordner_slot);
    connect(form.comboJahr, QOverload<int>::of(&QComboBox::activated), this, [this](int) { comboJahr_slot(); });
    connect(form.comboBetrieb, QOverload<int>::of(&QComboBox::activated), this, [this](int) { comboBetrieb_slot(); });
    connect(form.comboNetzNummer, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { comboNetzNummer_slot(); });
    connect(form.fBNAkontrol, &QLineEdit::textChanged, this, [this](const QString& text) {
        fkontrollnummer = CQString(text);
        BNAkontrol_slot();
    });
    connect(form.button_BNAZusatz, &QPushButton::released, this, &CBNANeuKonvert::BNAZusatzdatei_slot);
    connect(form.fBNA_XML, &QPushButton::released, this, &CBNANeuKonvert::BNAKonvert_slot);
    connect(form.ButtonKonvDaten, &QPushButton::released, this, [this] { ButtonKonvDaten_slot(); });
    connect(form.fBNAkonvertsend, &QPushButton::released, this, [this] { BNASend_slot(); });
    connect(form.fBNAreset, &QPushButton::released, this, [this] { BNAReset_slot(); });
    connect(form.statusButton, &QPushButton::released, this, [this] { BNAStatus_slot(); });
    connect(form.ButtonDaten, &QPushButton::released, this, [this] { ButtonDaten_slot(); });
    connect(form.ButtonStatus, &QPushButton::released, this, [this] { ButtonStatus_slot(); });
    connect(form.buttonHelp, &QPushButton::released, this, &CBNANeuKonvert::HilfeSlot);
    connect(form.buttonOk, &QPushButton::released, this, &CBNANeuKonvert::SlotExit);
    connect(form.ZeigeCertifikat, &QPushButton::released, this, [this] { ZeigeCertifikat_slot(); });
    connect(form.fBNAcheck, &QCheckBox::toggled, this, [this](bool an) { ftest_option = an; });
    connect(form.fVerbosecheck, &QCheckBox::toggled, this, [this](bool an) { fverbose = an; });
    form.filpushBNADatei->hide();

    fmelde_fehler = [this](const QString& text) {
        QMessageBox::critical(this, gib_programmname(), text, QMessageBox::Ok);
    };
    ffrage = [this](const QString& text) {
        return QMessageBox::question(this, gib_programmname(), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    fzeige_statuswerte = [this] {
        form.transaktionsmummerEdit->setText(ftransaktionsnummer);
        form.tdatumEdit->setText(fbna_datum);
        form.statusEdit->setText(fbna_status);
    };
    fsetze_kontrollfeld = [this](const QString& text) { form.fBNAkontrol->setText(text); };
    faktualisiere_status = [this] { aktualisiere_status(); };

    initialisiere();
    // Larger fonts need more than the form's size: the labels are never cut.
    const QSize noetig = layout()->minimumSize();
    setMinimumSize(minimumSize().expandedTo(noetig));
    resize(size().expandedTo(noetig));
    connect(fnetztabelle, &CQTableView::rightButtonPressed, this, &CBNANeuKonvert::RechteMaustaste);
}

CBNANeuKonvert::~CBNANeuKonvert()
{
    // The callbacks must not reach the half-destroyed dialog.
    fmelde_fehler = nullptr;
    ffrage = nullptr;
    fzeige_statuswerte = nullptr;
    fsetze_kontrollfeld = nullptr;
    faktualisiere_status = nullptr;
}

void CBNANeuKonvert::initialisiere()
{
    ffuellen = true;
    fjahr.clear();
    fbetriebsnummer.clear();
    fnetzbereich.clear();
    ftransaktionsnummer.clear();
    fanzahl_unt_gesamt.clear();
    fbna_datum.clear();
    fbna_status.clear();
    form.fBNAkontrol->clear();
    fkontrollnummer.clear();

    fmarkierfarbe = Qt::red;
    const QString farbe = gib_einstellung(CQString("/Privat/Farbe_Text_markiert"), true).toString();
    if (!farbe.isEmpty() && QColor(farbe).isValid()) fmarkierfarbe = QColor(farbe);

    if (gib_ovmisc_kundenversion() != 9) form.fBNAcheck->hide();

    if (gib_bna_ausgabeordner().isEmpty()) {
        form.edirBNAtext->setText(tr_k("Für Konvertierung BNA-Ausgabeordner vorgeben"));
        setze_textfarbe(form.edirBNAtext, fmarkierfarbe);
    } else {
        form.edirBNAtext->setText(gib_bna_ausgabeordner());
    }

    form.netzeBoxLayout->setSpacing(3);
    form.netzeBoxLayout->setContentsMargins(3, 3, 3, 3);
    form.netzeLayout->setSpacing(3);
    form.netzeLayout->setContentsMargins(3, 3, 3, 3);

    if (fnetztabelle == nullptr) {
        form.fdateientableView->hide();
        form.netzeLayout->removeWidget(form.fdateientableView);
        fnetztabelle = new CQTableView(this, 0);
        fnetztabelle->setObjectName(QStringLiteral("fnetztabelle"));
        form.netzeLayout->addWidget(fnetztabelle, 0, 0, 1, 4);
        fnetztabelle->fuege_spalte_an(CQString(tr_k("Netzbetreiber")), -1);
        fnetztabelle->fuege_spalte_an(CQString(tr_k("Spgs.gruppe")), -1);
        fnetztabelle->fuege_spalte_an(CQString(tr_k("Netznummer")), -1);
        fnetztabelle->setze_spaltenbreiten();
    }

    form.fBNAcheck->setChecked(false);
    form.fVerbosecheck->setChecked(false);
    ftest_option = false;
    fverbose = false;
    ffuellen = false;
}

void CBNANeuKonvert::zeige_dialog()
{
    if (!fneu_fuellen) {
        if (ist_kombination_vollstaendig())
            comboNetzNummer_slot();
        else
            fneu_fuellen = true;
    }
    if (fneu_fuellen) {
        fneu_fuellen = false;
        fuelle_auswahl(0);
        if (!fjahr.isEmpty()) comboJahr_slot();
        form.button_BNAZusatz->setFocus();
    }
    fuelle_netztabelle();
    show();
}

void CBNANeuKonvert::fuelle_auswahl(int stufe)
{
    const CQString ordner = gib_bna_ausgabeordner();
    bool weiter = !ordner.isEmpty();
    if (weiter && !QDir(ordner).exists()) {
        form.edirBNAtext->setText(tr_k("Für Konvertierung BNA-Ausgabeordner vorgeben"));
        setze_textfarbe(form.edirBNAtext, fmarkierfarbe);
        gib_sv_privat_bna_ausgabeordner().setze_qwert(CQString());
        weiter = false;
    }
    if (weiter && stufe >= 0 && stufe <= 2) {
        CComboBox* box = nullptr;
        std::set<CQString> liste;
        CQString standardjahr;
        CQString* wert = nullptr;
        if (stufe == 0) {
            box = form.comboJahr;
            standardjahr = CQString(QString::number(QDate::currentDate().year() - 1));
            liste = suche_bna_berichtsjahre(0);
            wert = &fjahr;
        } else if (stufe == 1) {
            box = form.comboBetrieb;
            fbetriebsnummer.clear();
            liste = suche_bna_betriebsnummern(static_cast<unsigned>(fjahr.toInt()), 0);
            wert = &fbetriebsnummer;
        } else {
            box = form.comboNetzNummer;
            fnetzbereich.clear();
            liste = suche_bna_netzbereiche(static_cast<unsigned>(fjahr.toInt()), fbetriebsnummer);
            wert = &fnetzbereich;
        }
        box->clear();
        for (const CQString& text : liste) {
            if (box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) continue;
            box->addItem(text);
            if (stufe != 0 || text == standardjahr) *wert = text;
        }
        if (!wert->isEmpty()) box->setze_aktuellen_text(*wert);

        if (ist_kombination_vollstaendig()) {
            if (stufe == 0)
                comboJahr_slot();
            else if (stufe == 1)
                comboBetrieb_slot();
            else
                comboNetzNummer_slot();
        } else {
            ftransaktionsnummer.clear();
            fbna_datum.clear();
            fbna_status.clear();
            if (stufe == 0) {
                form.comboBetrieb->clear();
                form.comboNetzNummer->clear();
                form.fBNAkontrol->clear();
                fbna_netz.reset();
            } else if (stufe == 1) {
                form.comboNetzNummer->clear();
                fbna_netz.reset();
                fjahr = CQString(form.comboJahr->currentText());
                comboBetrieb_slot();
            }
        }
    }
    fuelle_netztabelle();
}

void CBNANeuKonvert::comboJahr_slot()
{
    if (ffuellen) return;
    fjahr = CQString(form.comboJahr->currentText());
    fuelle_auswahl(1);
}

void CBNANeuKonvert::comboBetrieb_slot()
{
    if (ffuellen) return;
    fbetriebsnummer = CQString(form.comboBetrieb->currentText());
    fbna_netz.reset();
    lese_kontrollnummer();
    fuelle_auswahl(2);
}

void CBNANeuKonvert::comboNetzNummer_slot()
{
    if (ffuellen) return;
    fnetzbereich = CQString(form.comboNetzNummer->currentText());
    lese_statusdatei();
    const CQString datei = gib_kombinationsdatei(CQString("_zusatz.xml"));
    fzusatzdaten = datei.isEmpty() ? CBNAZusatzSatz() : CBNAZusatzdaten().lese_BNADatei(datei);
    lade_bna_netz();
}

void CBNANeuKonvert::lade_bna_netz()
{
    fbna_netz.reset();
    if (ist_kombination_vollstaendig()) {
        fbna_netz = std::make_unique<CBNANetz>(fjahr.toInt(), fbetriebsnummer, fnetzbereich);
        fnetzkonfiguration_geladen = bna_konfiguration_geladen;
    }
    fuelle_netztabelle();
}

void CBNANeuKonvert::markierte_zeile(const QString& text)
{
    const int zeile = fnetztabelle->fuege_zeile_an({QVariant(text), QVariant(), QVariant()}, false, false);
    if (QAbstractItemModel* m = fnetztabelle->gib_datenmodell())
        m->setData(m->index(zeile, 0), fmarkierfarbe, Qt::ForegroundRole);
}

void CBNANeuKonvert::fuelle_netztabelle()
{
    fnetztabelle->loesche_alle_zeilen();
    bool leer = true;
    if (fbna_netz) {
        for (const auto& netz : fbna_netz->fnetze) {
            if (!netz) continue;
            const CSchluessel& s = netz->gib_schluessel_wert();
            fnetztabelle->fuege_zeile_an({QVariant(QString(s.evunummer)),
                                          QVariant(QString::fromStdString(s.gib_vdn_spannungsgruppe_text())),
                                          QVariant(QString(s.netz_nr))},
                                         false, false);
            leer = false;
        }
    }
    if (leer) markierte_zeile(tr_k("Bitte den Netzen BNetzA-Betriebsnummer und -Netzbereich zuordnen"));
    fnetztabelle->passe_spaltenbreiten_an(false);
    fnetztabelle->setze_sortierindikator(0);
    aktualisiere_status();
}

bool CBNANeuKonvert::ersatzliste() const { return bna_alternativkonfiguration_geladen; }

void CBNANeuKonvert::setze_statuszeile(const QString& text)
{
    form.statusLabel->setText(text);
    setze_textfarbe(form.statusLabel, fmarkierfarbe);
}

void CBNANeuKonvert::aktualisiere_status()
{
    setze_textfarbe(form.statusLabel, Qt::black);
    form.transaktionsmummerEdit->setText(ftransaktionsnummer);
    form.tdatumEdit->setText(fbna_datum);
    form.statusEdit->setText(fbna_status);
    if (!fbna_status.isEmpty())
        setze_textfarbe(form.statusEdit, fbna_status == QLatin1String("VorPruefungOK") ? QColor(Qt::black) : fmarkierfarbe);

    const CQString ordner = gib_bna_ausgabeordner();
    const bool ordner_bereit = !ordner.isEmpty() && QDir(ordner).exists();
    const bool betrieb_bereit = ordner_bereit && !fbetriebsnummer.isEmpty();
    const bool bereit = betrieb_bereit && fbna_netz && !fbna_netz->fnetze.empty() && !fjahr.isEmpty() &&
                        !fnetzbereich.isEmpty();
    const int max_massnahmen = CBNAZusatzdaten::gib_max_massnahmen().value_or(0);
    const int max_kommentar = CBNAZusatzdaten::gib_max_kommentar().value_or(0);
    const bool zusatz_gueltig = bereit && !fzusatzdaten.Massnahmen.isEmpty() &&
                                fzusatzdaten.Massnahmen.length() <= max_massnahmen &&
                                fzusatzdaten.Kommentar.length() <= max_kommentar;
    const bool zusatz_fehlerhaft = bereit && !zusatz_gueltig;
    const bool konvertiert = zusatz_gueltig && !fanzahl_unt_gesamt.isEmpty();
    const bool reset_moeglich = ordner_bereit && !fjahr.isEmpty() && !fnetzbereich.isEmpty();
    auto vorhanden = [this](const char* endung) {
        const CQString datei = gib_kombinationsdatei(CQString(endung));
        return !datei.isEmpty() && QFile::exists(datei);
    };
    const bool gesendet = !ftransaktionsnummer.isEmpty() && vorhanden("_daten.xml");
    const bool protokoll = !fbna_status.isEmpty() && vorhanden("_status.xml");
    const bool ersatz = ersatzliste();

    bool geschrieben = false;
    if (zusatz_fehlerhaft) {
        setze_statuszeile(tr_k("Zusatzdaten fehlerhaft: Daten müssen konvertiert werden!"));
        geschrieben = true;
    }
    form.button_BNAZusatz->setEnabled(betrieb_bereit && (!ersatz || zusatz_fehlerhaft));
    form.ButtonKonvDaten->setEnabled(konvertiert);
    form.fBNAkonvertsend->setEnabled(konvertiert);
    form.fBNAreset->setEnabled(reset_moeglich);
    form.ButtonDaten->setEnabled(gesendet);
    form.ButtonStatus->setEnabled(protokoll);
    form.statusButton->setEnabled(!ftransaktionsnummer.isEmpty());

    bool geaendert = false;
    if (sind_zusatzdaten_geaendert()) {
        setze_statuszeile(tr_k("Zusatzdaten geändert: Daten müssen konvertiert werden!"));
        geaendert = geschrieben = true;
    }
    if (ist_netzliste_geaendert()) {
        setze_statuszeile(tr_k("Netzliste geändert: Daten müssen konvertiert werden!"));
        geaendert = geschrieben = true;
    } else if (sind_daten_neu_konvertiert() && (zusatz_gueltig || geaendert)) {
        setze_statuszeile(konvertiert ? tr_k("Daten neu konvertiert: Daten müssen an BNetzA neu übertragen werden!")
                                      : tr_k("Fehler bei der Datenkonvertierung!"));
        geschrieben = true;
    }
    form.fBNA_XML->setEnabled(!ersatz && (bereit || geaendert));
    form.statusLabel->setVisible(geschrieben);
}

bool CBNANeuKonvert::sind_zusatzdaten_geaendert() const
{
    if (ersatzliste()) return false;
    const CQString zusatz = gib_kombinationsdatei(CQString("_zusatz.xml"));
    if (zusatz.isEmpty() || !QFile::exists(zusatz)) return false;
    const CQString netz = gib_kombinationsdatei(CQString("_netz.xml"));
    if (!QFile::exists(netz)) return true;
    return ist_neuer(zusatz, netz);
}

bool CBNANeuKonvert::ist_netzliste_geaendert() const
{
    if (ersatzliste()) return false;
    const CQString netzdatei = gib_kombinationsdatei(CQString("_netz.xml"));
    if (netzdatei.isEmpty() || !QFile::exists(netzdatei)) return false;
    if (bna_konfiguration_geladen) {
        const CQString conf = gib_kombinationsdatei(CQString("_netze.conf"));
        return QFile::exists(conf) && ist_neuer(conf, netzdatei);
    }
    if (!fbna_netz) return false;
    const CBNANetz& n = *fbna_netz;
    const QMap<QString, QString> werte = lies_netzwerte(netzdatei);
    // An unset network value is written as an empty element.
    const QString kunden = werte.value(QStringLiteral("VSU_1_2"));
    if (n.ist_gesetzt(CBNANetz::KUNDEN)) {
        if (kunden.toLongLong() != static_cast<long long>(n.fkunden)) return true;
    } else if (!kunden.isEmpty()) {
        return true;
    }
    const struct {
        const char* name;
        CBNANetz::EWert art;
        double wert;
        double prozent;
    } vergleich[] = {
        {"VSU_1_3", CBNANetz::WERT_MS_1, n.fwert_ms_1, 0.1},   {"VSU_1_4", CBNANetz::WERT_MS_2, n.fwert_ms_2, 0.5},
        {"VSU_1_5", CBNANetz::WERT_HS_1, n.fwert_hs_1, 0.5},   {"VSU_1_6", CBNANetz::WERT_HS_2, n.fwert_hs_2, 0.5},
        {"VSU_1_7", CBNANetz::WERT_HOES_1, n.fwert_hoes_1, 0.5}, {"VSU_1_8", CBNANetz::WERT_HOES_2, n.fwert_hoes_2, 0.5},
    };
    for (const auto& v : vergleich) {
        const QString text = werte.value(QString::fromLatin1(v.name));
        if (!n.ist_gesetzt(v.art)) {
            if (!text.isEmpty()) return true;
            continue;
        }
        if (!nahezu_gleich(text.toDouble(), v.wert, v.prozent)) return true;
    }
    return false;
}

bool CBNANeuKonvert::sind_daten_neu_konvertiert() const
{
    if (fbna_datum.isEmpty()) return false;
    const CQString netz = gib_kombinationsdatei(CQString("_netz.xml"));
    const CQString daten = gib_kombinationsdatei(CQString("_daten.xml"));
    if (netz.isEmpty() || !QFile::exists(netz) || !QFile::exists(daten)) return false;
    return ist_neuer(netz, daten);
}

void CBNANeuKonvert::BNAAusgabeordner_slot()
{
    QString start = gib_bna_ausgabeordner();
    if (start.isEmpty()) start = CBNAZusatzdaten().gib_BNADatei(false);
    if (start.isEmpty()) start = gib_arbeitsverzeichnis_dir().absolutePath();
    const QString ordner = QFileDialog::getExistingDirectory(
        this, tr_k("BNA-Ausgabeordner wählen"), start, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (ordner.isEmpty()) return;
    gib_sv_privat_bna_ausgabeordner().setze_qwert(CQString(ordner));
    form.edirBNAtext->setText(ordner);
    setze_textfarbe(form.edirBNAtext, Qt::black);
    fuelle_auswahl(0);
}

void CBNANeuKonvert::BNAZusatzdatei_slot()
{
    CQString grund;
    const CQString datei = gib_kombinationsdatei(CQString("_zusatz.xml"), &grund);
    const auto& anbindung = gib_bna_dialog_anbindung();
    if (datei.isEmpty() || !anbindung.bearbeite_zusatzdaten) {
        melde(datei.isEmpty() ? QString(grund) : tr_k("Die Eingabe der Zusatzdaten ist nicht verfügbar."));
        return;
    }
    anbindung.bearbeite_zusatzdaten(this, datei, fbetriebsnummer);
    fzusatzdaten = CBNAZusatzdaten().lese_BNADatei(datei);
    aktualisiere_status();
}

void CBNANeuKonvert::BNAKonvert_slot()
{
    setze_wartecursor(true);
    try {
        if (const auto& schliesse = gib_bna_dialog_anbindung().schliesse_erfassungsfenster) schliesse();
        if (!bna_konfiguration_geladen) schreibe_netzdatei();
        auto* fortschritt = new CBNAThread(gib_hauptwidget(), CQString(), false);
        fortschritt->starte_konvertierung(gib_interface());
        fortschritt->exec();
    } catch (CFehlerBasis& fehler) {
        fuelle_netztabelle();
        setze_wartecursor(false);
        const QString text = tr_k("Fehler beim Konvertieren der Netz- und Störungsdaten");
        markierte_zeile(text);
        fnetztabelle->passe_spaltenbreiten_an(false);
        CQCat::gib_instanz()->error(CQString(text));
        fehler.melde(false);
        zeige_protokollfenster();
    }
    setze_wartecursor(false);
}

void CBNANeuKonvert::HilfeSlot()
{
    if (CHilfeSystem* hilfe = CHilfeSystem::gib_hilfesystem()) hilfe->hilfe_slot(CQString("bna_konvertneu"));
}

void CBNANeuKonvert::RechteMaustaste(CQTableView* atable, const QModelIndex& aindex)
{
    if (atable == nullptr || !bna_konfiguration_geladen) return;
    QMenu menue(atable);
    if (aindex.isValid()) {
        QAction* entfernen = menue.addAction(gib_icon_minicross(), tr_k("Entfernen"));
        entfernen->setStatusTip(tr_k("Netz aus Liste Entfernen"));
        entfernen->setToolTip(tr_k("Netz aus Liste Entfernen"));
        connect(entfernen, &QAction::triggered, this, &CBNANeuKonvert::EntfernenEintrag);
    }
    QAction* beenden = menue.addAction(tr_k("Beenden"));
    beenden->setStatusTip(tr_k("Auswahl beenden"));
    beenden->setToolTip(tr_k("Auswahl beenden"));
    menue.exec(atable->gib_kontextposition());
}

void CBNANeuKonvert::EntfernenEintrag()
{
    if (!fbna_netz || fnetztabelle->selectionModel() == nullptr) return;
    const QModelIndexList auswahl = fnetztabelle->selectionModel()->selectedIndexes();
    if (auswahl.isEmpty()) return;
    int zeile = auswahl.first().row();
    for (const QModelIndex& i : auswahl) zeile = std::min(zeile, i.row());
    const QString betrieb = fnetztabelle->model()->index(zeile, 0).data().toString();
    const QString nummer = fnetztabelle->model()->index(zeile, 2).data().toString();
    auto& netze = fbna_netz->fnetze;
    for (auto it = netze.begin(); it != netze.end(); ++it) {
        if (!*it) continue;
        const CSchluessel& s = (*it)->gib_schluessel_wert();
        if (QString(s.evunummer) == betrieb && QString(s.netz_nr) == nummer) {
            netze.erase(it);
            aktualisiere_status();
            break;
        }
    }
    schreibe_netzdatei();
    fuelle_netztabelle();
}

void CBNANeuKonvert::melde(const QString& text)
{
    if (fmelde_fehler)
        fmelde_fehler(text);
    else
        QMessageBox::critical(this, gib_programmname(), text, QMessageBox::Ok);
}

void CBNANeuKonvert::SlotExit() { close(); }

void CBNANeuKonvert::closeEvent(QCloseEvent* ereignis)
{
    const QString temp = gib_arbeitsverzeichnis_dir().absolutePath() + QStringLiteral("/temp");
    QDir ordner(temp);
    bool weiter = true;
    if (ordner.exists()) {
        const QFileInfoList dateien = ordner.entryInfoList(QDir::Files | QDir::Readable | QDir::Hidden | QDir::System);
        for (const QFileInfo& datei : dateien) {
            if (QFile::remove(datei.absoluteFilePath())) continue;
            const QString text = tr_k("Fehler beim Löschen einer Datei des temp. Verzeichnisses %1").arg(datei.absoluteFilePath());
            melde(text);
            CQCat::gib_instanz()->error(CQString(text));
            weiter = false;
            break;
        }
        if (weiter && !QDir().rmdir(temp)) {
            const QString text = tr_k("Fehler beim Löschen des temp. Verzeichnisses %1").arg(temp);
            melde(text);
            CQCat::gib_instanz()->error(CQString(text));
            weiter = false;
        }
    }
    if (weiter) {
        fnetztabelle->loesche_alle_zeilen();
        fbna_netz.reset();
    }
    QDialog::closeEvent(ereignis);
}
