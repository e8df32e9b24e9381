#include "tests/evaluations/testsektor.h"

#include "evaluations/auswertungsfabrik.h"
#include "evaluations/cbasisauswertungeinstellungen.h"
#include "evaluations/widgets/csplittwidget.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/ccombobox.h"

#include <QDateTime>
#include <QMdiArea>
#include <QThread>

#include <exception>

namespace orvesta::test {

namespace {

// Column roles: the grouping columns, then one per active result kind.
enum ESpalte { kJahr = -2, kNetz = -1, kAnzahl = 1, kDauer = 2, kBeginn = 3 };

QVector<int> spalten_rollen(CBasisAuswertungen& a)
{
    QVector<int> rollen;
    for (int i = 0; i < a.num_of_variation; ++i)
        if (a.gib_variationskennung(i) == kKennungNachJahr && a.ist_variation_gewaehlt(i)) rollen.append(kJahr);
    rollen.append(kNetz);
    for (int k = 0; k < a.gib_anzahl_aktive_ergebnisse(); ++k) rollen.append(a.erg_typ.value(k));
    return rollen;
}

}  // namespace

STestsektorHaken& testsektor_haken()
{
    static STestsektorHaken haken;
    return haken;
}

void setze_testsektor_haken_zurueck()
{
    STestsektorHaken& h = testsektor_haken();
    h.verzoegerung_ms = 0;
    h.gelesene_zeilen = 0;
    h.wirft = false;
    h.gerechnet = 0;
    h.meldet_fehler = false;
}

CTestAuswertung::CTestAuswertung(QObject* eltern, const CQString& name) : CBasisAuswertungen(eltern, name)
{
    aktuelle_auswertung = kTestAuswertungTyp;
    ergall = {{kAnzahl, true}, {kDauer, true}, {kBeginn, false}};
    erg_all = ergall.size();
    loesche_auswahl();
    setze_auswahl(CQString("nach Jahr"), false, kKennungNachJahr, 0, CQString("nach Jahr"),
                  CQString("Eine Spalte mit dem Auswertejahr"));
    loesche_auswahl_zwei();
    setze_auswahl_zwei(CQString("3"), true, kKennungZeilen, 4, CQString("Zeilen"),
                       CQString("Anzahl der Ergebniszeilen"));
    setze_auswahl_zwei(CQString("nur gerade"), false, kKennungNurGerade, 0, CQString("nur gerade"),
                       CQString("Nur jede zweite Zeile"));
    baue_aktive_varianten();
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = -1;
    start_summe_col = 0;
    auswertejahr = 2026;
}

CTestAuswertung::~CTestAuswertung() = default;

CBasisAuswertungControl* CTestAuswertung::gib_control() const
{
    return qobject_cast<CBasisAuswertungControl*>(fsteuerung);
}

void CTestAuswertung::fuehre_jobaktion_aus(CQLogBase* log)
{
    if (!log) return;
    const int n = zeilenzahl();
    for (int r = 0; r < n; ++r) {
        log->schreibe_zeile(CQString(QStringLiteral("%1 geprüft").arg(gib_netzname(r))), 0);
        log->setze_fortschritt(static_cast<unsigned int>((r + 1) * 100 / n));
    }
    if (fjobfehler) log->schreibe_zeile(CQString("Prüfung fehlgeschlagen"), 2);
}

int CTestAuswertung::zeilenzahl()
{
    for (int i = 0; i < num_of_settings; ++i)
        if (gib_filterkennung(i) == kKennungZeilen) return qMax(0, gib_filterwert(i).toInt());
    return 0;
}

bool CTestAuswertung::nur_gerade()
{
    return ist_filter_kennung_gewaehlt(kKennungNurGerade);
}

int CTestAuswertung::quellzeile(int r)
{
    return nur_gerade() ? 2 * r : r;
}

bool CTestAuswertung::werte_aus(bool)
{
    ++testsektor_haken().gerechnet;
    baue_spalten();
    const int n = zeilenzahl();
    int zeilen = 0;
    for (int r = 0; r < n; ++r) {
        if (fabbruch) return false;
        if (!nur_gerade() || r % 2 == 0) ++zeilen;
    }
    num_of_rows = zeilen;
    if (testsektor_haken().meldet_fehler)
        fehlermeldungen.append({QStringLiteral("CTestAuswertung"), QStringLiteral("Netz 02 ohne Daten")});
    return true;
}

void CTestAuswertung::baue_spalten()
{
    name_vector.clear();
    info_vector.clear();
    type_vector.clear();
    precision_vector.clear();
    farb_vector.clear();
    bsumme_vector.clear();
    value_vector.clear();
    int k = 0;
    for (int rolle : spalten_rollen(*this)) {
        switch (rolle) {
        case kJahr:
            name_vector.append(CQString("Jahr"));
            type_vector.append(2);
            bsumme_vector.append(false);
            precision_vector.append(0);
            break;
        case kNetz:
            name_vector.append(CQString("Netz"));
            type_vector.append(10);
            bsumme_vector.append(false);
            precision_vector.append(0);
            break;
        default:
            name_vector.append(gib_aktive_ueberschrift(k));
            type_vector.append(rolle == kAnzahl ? 2 : (rolle == kDauer ? 6 : 16));
            bsumme_vector.append(rolle != kBeginn);
            precision_vector.append(rolle == kDauer ? 2 : 0);
            ++k;
            break;
        }
        info_vector.append(CQString(QStringLiteral("Bedeutung von %1").arg(name_vector.last())));
        farb_vector.append(-1);
        value_vector.append(QVariant());
    }
    num_of_colums = name_vector.size();
    start_summe_col = 0;
}

bool CTestAuswertung::erste_zeile()
{
    if (testsektor_haken().wirft) {
        throw CQFehler(E_SYNTAXFEHLER, nullptr, CQString("erste_zeile"), CQString("Testdaten unlesbar"));
    }
    act_row = 1;
    if (num_of_rows < 1) return false;
    return lade_zeile(0);
}

bool CTestAuswertung::naechste_zeile()
{
    if (act_row >= num_of_rows) return false;
    const int pause = testsektor_haken().verzoegerung_ms;
    if (pause > 0) QThread::msleep(static_cast<unsigned long>(pause));
    ++act_row;
    return lade_zeile(act_row - 1);
}

bool CTestAuswertung::lade_zeile(int position)
{
    if (position < 0 || position >= num_of_rows) return false;
    ++testsektor_haken().gelesene_zeilen;
    const int q = quellzeile(position);
    const QVector<int> rollen = spalten_rollen(*this);
    value_vector.resize(rollen.size());
    for (int j = 0; j < rollen.size(); ++j) {
        switch (rollen[j]) {
        case kJahr: value_vector[j] = auswertejahr; break;
        case kNetz: value_vector[j] = gib_netzname(q); break;
        case kAnzahl: value_vector[j] = gib_anzahl(q); break;
        case kDauer: value_vector[j] = gib_dauer(q); break;
        default: value_vector[j] = QDateTime(QDate(auswertejahr, 1, 1).addDays(q), QTime(8, 0)); break;
        }
    }
    return true;
}

CQString CTestAuswertung::gib_ergebnisueberschrift(int i)
{
    switch (gib_ergebnisnummer(i)) {
    case kAnzahl: return CQString("Anzahl");
    case kDauer: return CQString("Dauer");
    case kBeginn: return CQString("Beginn");
    default: return CBasisAuswertungen::gib_ergebnisueberschrift(i);
    }
}

CQString CTestAuswertung::gib_ergebnisbedeutung(int i)
{
    return CQString(QStringLiteral("Bedeutung von %1").arg(gib_ergebnisueberschrift(i)));
}

CQString CTestAuswertung::gib_aktive_ueberschrift(int a)
{
    const int i = gib_ergebnisindex(a);
    return i < 0 ? CBasisAuswertungen::gib_aktive_ueberschrift(a) : gib_ergebnisueberschrift(i);
}

CQString CTestAuswertung::gib_blattname()
{
    return CQString("Testblatt");
}

QString CTestAuswertung::gib_netzname(int r)
{
    return QStringLiteral("Netz %1").arg(r + 1, 2, 10, QLatin1Char('0'));
}

int CTestAuswertung::gib_anzahl(int r)
{
    // Not monotonic, with ties, so that sorting shows.
    return (r * 7) % 5 * 10;
}

double CTestAuswertung::gib_dauer(int r)
{
    return 1.25 * (r + 1);
}

CTestAuswertungPresentation::CTestAuswertungPresentation(CBasisAuswertungControl* control, QWidget* eltern,
                                                         const CQString& name)
    : CBasisAuswertungPresentation(control, eltern, name)
{
    if (!eltern) return;
    fEinstellungen = new CBasisAuswertungEinstellungen(fsplitter, CQString("CBasisAuswertungEinstellungen"));
    if (fEinstellungen->fauswertungCombo) fEinstellungen->fauswertungCombo->clear();
    baue_fenster_auf();
}

void CTestAuswWorkThread::run()
{
    auto* auswertung = dynamic_cast<CTestAuswertung*>(fauswertung);
    if (!auswertung) return;
    try {
        if (fjobtyp == AUSWJOB_TABELLE) {
            if (CBasisAuswertungControl* control = auswertung->gib_control()) control->berechne_tabelle(0);
        } else if (fjobtyp == AUSWJOB_AKTION) {
            auswertung->fuehre_jobaktion_aus(fausgabe);
        }
    } catch (CQFehler& fehler) {
        CQCat::gib_instanz()->error(CQString("CTestAuswWorkThread::run: ") + fehler.gib_text());
    } catch (CFehler& fehler) {
        CQCat::gib_instanz()->error(CQString("CTestAuswWorkThread::run: ") +
                                    CQString(QString::fromStdString(fehler.gib_text())));
    } catch (const std::exception& fehler) {
        CQCat::gib_instanz()->error(CQString("CTestAuswWorkThread::run: ") + CQString(QString::fromUtf8(fehler.what())));
    } catch (...) {
        CQCat::gib_instanz()->error(CQString("CTestAuswWorkThread::run: unbekannte Ausnahme"));
    }
}

void CTestAuswThread::starte_job(int jobtyp, bool ohne_balken, bool modal)
{
    setWindowTitle(QStringLiteral("Testjob %1").arg(jobtyp));
    neue_titelzeile(CQString(QStringLiteral("Prüfung der Testauswertung")));
    bereite_job_vor(jobtyp, ohne_balken);
    CQLogBase* ausgabe = fprotokoll ? static_cast<CQLogBase*>(fprotokoll) : static_cast<CQLogBase*>(this);
    starte_thread(new CTestAuswWorkThread(ausgabe, jobtyp, fauswertung));
    if (modal)
        exec();
    else
        show();
}

CTestAuswertungControl::CTestAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch)
    : CBasisAuswertungControl(eltern, name, automatisch)
{
    if (QMdiArea* mdi = gib_mdi_bereich()) fpresentation = new CTestAuswertungPresentation(this, mdi, CQString());
    fabstraktion = new CTestAuswertungAbstraktion();
    verbinde_signale();
}

CTestAuswertungControl::~CTestAuswertungControl() = default;

void CTestAuswertungControl::Starten(const int& modus)
{
    starte_rechnung(CQString("CTestAuswertungControl"), modus,
                    [](CQLogBase* ausgabe, int jobtyp, CBasisAuswertungen* auswertung) -> QThread* {
                        return new CTestAuswWorkThread(ausgabe, jobtyp, auswertung);
                    });
}

CBasisAuswertungPresentation* CTestAuswertungControl::gib_auswertungspresentation()
{
    return fpresentation.data();
}

CQString CTestAWInterface::gib_auswertungsname(int typ)
{
    if (typ == kTestAuswertungTyp) return CQString("Testauswertung");
    return CBasisAWInterface::gib_auswertungsname(typ);
}

void registriere_testauswertung()
{
    CAuswertungsfabrik::registriere(static_cast<uint32_t>(kTestAuswertungTyp), [](const SAuswertungsSitzung&) {
        return std::unique_ptr<CBasisAuswertungen>(new CTestAuswertung());
    });
}

}  // namespace orvesta::test
