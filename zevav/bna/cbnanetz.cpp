#include "zevav/bna/cbnanetz.h"

#include "foundation/shell/camisc.h"
#include "foundation/steuer/cxmlinfo.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bnastructureparser.h"
#include "zevav/bna/cbnastoe.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vdnnetzwerte.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

std::atomic<bool> arbeitsmappe_gelaufen{false};

KlassenId statusbar_quelle()
{
    static const KlassenId record = orv_erzeuge_record("statusBar_message");
    return record;
}

// A figure the record does not hold counts as 0.
double wert(double w) { return w == 99999999.0 ? 0.0 : w; }

bool ist_reines_industrienetz(const CGGDatensatz& netz)
{
    return netz.gib_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ) == 1.0;
}

// Progress line: logged once a BNetzA workbook writer has run, before that
// the status bar on the GUI thread, else the log under "statusBar_message".
void melde_fortschritt(const QString& text)
{
    qDebug().noquote() << text;
    if (arbeitsmappe_gelaufen.load()) {
        protokolliere_meldung(E_INFO, CBNANetz::klassen_id(), CQString("CBNANetz"), CQString(text));
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    QStatusBar* leiste = gib_statusleiste();
    if (app && leiste && QThread::currentThread() == app->thread()) {
        leiste->showMessage(text, 99999999);
        return;
    }
    protokolliere_meldung(E_INFO, statusbar_quelle(), CQString("statusBar_message"), CQString(text));
}

bool vorhanden(const CQString& pfad) { return !pfad.isEmpty() && QFileInfo(pfad).isFile(); }

}  // namespace

void merke_bna_arbeitsmappe_gelaufen() { arbeitsmappe_gelaufen.store(true); }

const std::array<const char*, CBNAQElementSummen::ANZAHL_ANLAESSE>& CBNAQElementSummen::gib_anlaesse()
{
    static const std::array<const char*, ANZAHL_ANLAESSE> anlaesse = {"HG", "AE", "ED", "ZBN", "RWS", "S", "ZW"};
    return anlaesse;
}

int CBNAQElementSummen::gib_anlass_index(const CQString& anlass)
{
    const auto& anlaesse = gib_anlaesse();
    for (int i = 0; i < ANZAHL_ANLAESSE; ++i)
        if (anlass == QLatin1String(anlaesse[static_cast<size_t>(i)])) return i;
    return -1;
}

ORV_KLASSE_DEF(CBNANetz, CObjekt)

CBNANetz::CBNANetz(int art, int jahr, const CQString& betriebsnummer, const CQString& netznummer)
    : fbetriebsnummer(betriebsnummer), fnetznummer(netznummer), fjahr(jahr), fart(art)
{
    if (art == BERICHTSDATEIEN) {
        lese_berichtsdateien();
        return;
    }
    if (art != GESPEICHERT) return;
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (!netz || netz->gib_schluessel_wert().jahr != static_cast<uint32_t>(jahr)) continue;
        if (netz->gib_BNA_EVUNr() != betriebsnummer || netz->gib_BNA_NetzNr() != netznummer) continue;
        fuege_netz_hinzu(netz);
    }
    fgueltig = !fnetze.empty();
}

CBNANetz::CBNANetz(const std::shared_ptr<CGGDatensatz>& netz) : fgueltig(true)
{
    if (!netz) return;
    fjahr = static_cast<int>(netz->gib_schluessel_wert().jahr);
    fuege_netz_hinzu(netz);
}

CBNANetz::~CBNANetz() { loesche_bna_stoerungen(*this); }

void CBNANetz::ausgabe(std::ostream&) const {}

CQString CBNANetz::gib_berichtsdatei(const CQString& endung) const
{
    const QString name = QStringLiteral("%1_%2_%3").arg(fjahr).arg(fbetriebsnummer, fnetznummer) + endung;
    return gib_bna_pfad(gib_bna_ausgabeordner(), CQString(name));
}

void CBNANetz::fuege_netz_hinzu(const std::shared_ptr<CGGDatensatz>& netz)
{
    if (!netz) return;
    if (!netz->gib_BNA_EVUNr().isEmpty()) fbetriebsnummer = netz->gib_BNA_EVUNr();
    if (!netz->gib_BNA_NetzNr().isEmpty()) fnetznummer = netz->gib_BNA_NetzNr();
    fnetze.push_back(netz);
    const CGGDatensatz& n = *netz;
    if (n.ist_niederspannung()) {
        double kunden = std::trunc(wert(n.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN)));
        if (n.gib_schluessel_wert().netzart == E_NETZART_GESAMT)
            kunden += std::trunc(wert(n.gib_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE)));
        fkunden += static_cast<unsigned>(std::max(0.0, kunden));
        fkabel_ns += wert(n.gib_kabellaenge());
        ffreileitung_ns += wert(n.gib_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL));
    } else if (n.ist_mittelspannung()) {
        fwert_ms_1 += wert(n.gib_bemessungsscheinleistung(1));
        fwert_ms_2 += wert(n.gib_bemessungsscheinleistung(2));
        fkabel_ms += wert(n.gib_kabellaenge());
        ffreileitung_ms += wert(n.gib_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL));
    } else if (n.ist_hochspannung()) {
        fwert_hs_1 += wert(n.gib_bemessungsscheinleistung(1));
        fwert_hs_2 += wert(n.gib_bemessungsscheinleistung(2));
    } else if (n.ist_hoechstspannung()) {
        fwert_hoes_1 += wert(n.gib_bemessungsscheinleistung(1));
        fwert_hoes_2 += wert(n.gib_bemessungsscheinleistung(2));
    }
}

void CBNANetz::lese_berichtsdateien()
{
    CQString netzdatei;
    for (const char* endung : {"_daten.xml", "_bnadaten.xml"}) {
        const CQString pfad = gib_berichtsdatei(CQString(endung));
        if (vorhanden(pfad)) {
            netzdatei = pfad;
            break;
        }
    }
    if (netzdatei.isEmpty()) {
        fdateiname = gib_berichtsdatei(CQString("_stoerungen.xml"));
        if (!vorhanden(fdateiname)) return;
        const CQString netz = gib_berichtsdatei(CQString("_netz.xml"));
        netzdatei = vorhanden(netz) ? netz : fdateiname;
    } else {
        fdateiname = netzdatei;
    }
    melde_fortschritt(QStringLiteral("XML-Datei %1 parsen (Netz)").arg(netzdatei));

    static const std::vector<CQString> namen = {
        CQString("bnetza:Betriebsnummer"), CQString("VSU_1_2"), CQString("VSU_1_3"), CQString("VSU_1_4"),
        CQString("VSU_1_5"), CQString("VSU_1_6"), CQString("VSU_1_7"), CQString("VSU_1_8"),
        CQString("bnetza:vsu_1_1_1"), CQString("bnetza:vsu_1_2_1"), CQString("bnetza:vsu_1_3_1"),
        CQString("bnetza:vsu_1_4_1"), CQString("bnetza:vsu_1_5_1"), CQString("bnetza:vsu_1_6_1"),
        CQString("bnetza:vsu_1_7_1"), CQString("Datum"), CQString("Netzgebietsnummer"), CQString("bna:VSU_1_2"),
        CQString("bna:VSU_1_3"), CQString("bna:VSU_1_4"), CQString("bna:VSU_1_5"), CQString("bna:VSU_1_6"),
        CQString("bna:VSU_1_7"), CQString("bna:VSU_1_8")};
    CXmlInfoLeser leser(netzdatei);
    const std::vector<CQString> werte = leser.lies(namen);

    // Index of the customer count; the six powers follow it.
    int erster = 1;
    bool datum = false;
    if (!werte[0].isEmpty()) {
        erster = 8;
    } else if (werte[16].trimmed().toLongLong(nullptr, 10) != 0) {
        erster = 17;
    } else {
        datum = true;
    }
    bool ok = false;
    fkunden = werte[static_cast<size_t>(erster)].trimmed().toUInt(&ok, 10);
    double* leistungen[] = {&fwert_ms_1, &fwert_ms_2, &fwert_hs_1, &fwert_hs_2, &fwert_hoes_1, &fwert_hoes_2};
    for (int i = 0; i < 6; ++i) {
        const double w = CQString(werte[static_cast<size_t>(erster + 1 + i)].trimmed()).toDouble(&ok);
        *leistungen[i] = ok ? w : 0.0;
    }
    if (datum && !werte[15].trimmed().isEmpty()) {
        try {
            fdatum.setze_text(CQString(werte[15].simplified()));
        } catch (...) {
            fdatum = CZeitVDN();
        }
    }
    fgueltig = ok && (fkunden != 0 || fwert_ms_1 > 0 || fwert_ms_2 > 0);

    static const ESpannungsgruppe gruppen[] = {E_SPG_EBENE_NS, E_SPG_EBENE_MS, E_SPG_EBENE_HS, E_SPG_EBENE_HOES};
    for (int i = 0; i < 4; ++i) {
        if (i == 2 && !(fwert_hs_1 > 0 || fwert_hs_2 > 0)) continue;
        if (i == 3 && !(fwert_hoes_1 > 0 || fwert_hoes_2 > 0)) continue;
        auto netz = std::make_shared<CGGDatensatz>();
        // The key is set directly: the record joins no network collection.
        CSchluessel* schluessel = netz->gib_schluessel();
        schluessel->jahr = static_cast<uint32_t>(fjahr);
        schluessel->evunummer = fbetriebsnummer;
        schluessel->netz_nr = fnetznummer;
        schluessel->spgruppe = gruppen[i];
        fnetze.push_back(std::move(netz));
    }
}

void CBNANetz::lese_gespeicherte_stoerungen(bool behalte_text)
{
    const std::vector<std::shared_ptr<CGGDatensatz>> netze = fnetze;
    for (const auto& netz : netze) {
        if (!netz || ist_reines_industrienetz(*netz)) continue;
        if (netz->ist_niederspannung() && fkunden == 0) {
            protokolliere_meldung(E_SYNTAXFEHLER, CBNAStoe::klassen_id(), CQString("lese_stoerungen"),
                                  CQString(QStringLiteral("Netz %1: Fehlende Angabe zur Zahl der Kunden. Störungen "
                                                          "dieses Netzes werden nicht ausgewertet")
                                               .arg(netz->gib_text(3, false))));
            continue;
        }
        if (netz->ist_mittelspannung() && fwert_ms_1 + fwert_ms_2 == 0.0) {
            protokolliere_meldung(E_SYNTAXFEHLER, CBNAStoe::klassen_id(), CQString("lese_stoerungen"),
                                  CQString(QStringLiteral("Netz %1: Fehlende Angabe zur Trafoleistung. Störungen "
                                                          "dieses Netzes werden nicht ausgewertet")
                                               .arg(netz->gib_text(3, false))));
            continue;
        }
        int nummer = 0;
        for (CStoerung* stoerung : netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) {
            auto satz = std::make_unique<CBNAStoe>(this, stoerung, behalte_text);
            if (satz->fgueltig) {
                if (satz->fwarnung)
                    for (const QString& meldung : satz->fmeldungen)
                        protokolliere_meldung(E_WARNUNG, CBNAStoe::klassen_id(), CQString("lese_stoerungen"),
                                              CQString(meldung));
                satz->flfdnr = nummer++;
                fstoerungen.push_back(std::move(satz));
            } else if (satz->ffehlerhaft) {
                for (const QString& meldung : satz->fmeldungen)
                    protokolliere_meldung(E_SYNTAXFEHLER, CBNAStoe::klassen_id(), CQString("lese_stoerungen"),
                                          CQString(meldung));
            }
        }
    }
}

void CBNANetz::ordne_stoerungen()
{
    // The year of the last record examined decides the order.
    int jahr = 0;
    for (const auto& netz : fnetze)
        if (netz && !ist_reines_industrienetz(*netz)) jahr = static_cast<int>(netz->gib_schluessel_wert().jahr);
    const auto ebene = [](const CBNAStoe& s) {
        const CStoerung* f = s.fstoerung;
        unsigned e = f ? gib_spannungsebene_zu_gruppe(static_cast<unsigned>(f->schluessel().spgruppe),
                                                      static_cast<int>(f->gib_jahr()))
                       : 99999999u;
        return e == 13 ? 12u : e;
    };
    const auto gruppe = [](const CBNAStoe& s) {
        return s.fstoerung ? static_cast<int>(s.fstoerung->schluessel().spgruppe) : 99999999;
    };
    if (jahr > 2009) {
        std::stable_sort(fstoerungen.begin(), fstoerungen.end(), [&](const auto& a, const auto& b) {
            const unsigned ea = ebene(*a);
            const unsigned eb = ebene(*b);
            if (ea != eb) return ea < eb;
            return a->fbeginn < b->fbeginn;
        });
    } else {
        std::stable_sort(fstoerungen.begin(), fstoerungen.end(), [&](const auto& a, const auto& b) {
            const int ga = gruppe(*a);
            const int gb = gruppe(*b);
            if (ga != gb) return ga < gb;
            const QString oa = a->fstoerung ? QString(a->fstoerung->gib_o()) : QString();
            const QString ob = b->fstoerung ? QString(b->fstoerung->gib_o()) : QString();
            return oa < ob;
        });
    }
    int nummer = 0;
    for (auto& satz : fstoerungen) satz->flfdnr = nummer++;
}

void CBNANetz::lese_berichtete_stoerungen()
{
    // No name: the numbers named no file in the report folder.
    if (fdateiname.isEmpty()) return;
    const QString text = QStringLiteral("XML-Datei %1 parsen (Störungen)").arg(fdateiname);
    qDebug().noquote() << text;
    protokolliere_meldung(E_INFO, CBNANetz::klassen_id(), CQString("lese_stoerungen"), CQString(text));
    BNAStructureParser parser;
    parser.setze_netz(this);
    if (!parser.lese_datei(fdateiname)) return;
    fstoerungen = parser.gib_datensaetze();
}

std::vector<CBNAStoe*> gib_bna_stoerungen(CBNANetz& netz, bool sortiert, bool behalte_text)
{
    if (!netz.fstoerungen.empty() && sortiert != netz.fsortiert) loesche_bna_stoerungen(netz);
    if (netz.fstoerungen.empty()) {
        netz.fsortiert = sortiert;
        if (netz.fart == CBNANetz::GESPEICHERT) {
            netz.lese_gespeicherte_stoerungen(behalte_text);
            if (sortiert) netz.ordne_stoerungen();
        } else if (netz.fart == CBNANetz::BERICHTSDATEIEN) {
            netz.lese_berichtete_stoerungen();
        }
    }
    std::vector<CBNAStoe*> liste;
    liste.reserve(netz.fstoerungen.size());
    for (const auto& satz : netz.fstoerungen) liste.push_back(satz.get());
    return liste;
}

void loesche_bna_stoerungen(CBNANetz& netz) { netz.fstoerungen.clear(); }

CBNAQElementSummen CBNANetz::gib_qelement_summen(std::vector<std::unique_ptr<CBNAStoe>> korrekturen)
{
    const double kunden = fkunden;
    const double leistung = fwert_ms_1 + fwert_ms_2;
    std::vector<CBNAStoe*> liste = gib_bna_stoerungen(*this, false, true);

    for (const auto& korrektur : korrekturen) {
        CBNAStoe* k = korrektur.get();
        if (k->flfdnr < 0) {
            liste.push_back(k);
            continue;
        }
        auto treffer = std::find_if(liste.begin(), liste.end(), [k](const CBNAStoe* s) { return s->flfdnr == k->flfdnr; });
        if (treffer == liste.end()) continue;
        if (k->feliminiert) {
            liste.erase(treffer);
            continue;
        }
        CBNAStoe& f = **treffer;
        if (!k->fnetzebene.isEmpty()) f.fnetzebene = k->fnetzebene;
        if (!k->fanlass.isEmpty()) f.fanlass = k->fanlass;
        if (!k->funterbrechungsart.isEmpty()) f.funterbrechungsart = k->funterbrechungsart;
        if (!k->fhoehere_gewalt.isEmpty()) f.fhoehere_gewalt = k->fhoehere_gewalt;
        if (k->fdauer > 0) f.fdauer = k->fdauer;
        if (f.fnetzebene == QLatin1String("NS")) {
            if (k->fkunden > 0) f.fkunden = static_cast<unsigned>(std::max(0.0, std::trunc(k->fktrafo)));
            if (k->fktrafo_produkt > 0) f.fktrafo_produkt = k->fktrafo_produkt;
        } else {
            if (k->fktrafo > 0) f.fktrafo = k->fktrafo;
            if (k->fntrafo > 0) f.fntrafo = k->fntrafo;
            if (k->fktrafo_produkt > 0) f.fktrafo_produkt = k->fktrafo_produkt;
            if (k->fntrafo_produkt > 0) f.fntrafo_produkt = k->fntrafo_produkt;
        }
    }

    CBNAQElementSummen summen;
    for (const CBNAStoe* s : liste) {
        const int i = CBNAQElementSummen::gib_anlass_index(s->fanlass);
        if (i < 0) continue;
        if (s->fnetzebene == QLatin1String("NS")) {
            CBNAQElementSummen::NS& e = summen.fns[static_cast<size_t>(i)];
            e.fdauer += static_cast<int>(s->fdauer);
            e.fanzahl += 1;
            e.fkunden += static_cast<int>(s->fkunden);
            if (s->fkunden > 0) e.fqu += s->fktrafo_produkt;
        } else if (s->fnetzebene == QLatin1String("MS")) {
            CBNAQElementSummen::MS& e = summen.fms[static_cast<size_t>(i)];
            e.fdauer += static_cast<int>(s->fdauer);
            e.fanzahl += 1;
            e.fnkt += s->fntrafo;
            e.fnkt_minuten += s->fntrafo_produkt;
            e.flvt += s->fktrafo;
            e.flvt_minuten += s->fktrafo_produkt;
            if (s->fktrafo > 0) e.fqu += s->fktrafo_produkt;
            if (s->fntrafo > 0) e.fqu += s->fntrafo_produkt;
        }
    }
    korrekturen.clear();
    loesche_bna_stoerungen(*this);

    if (kunden > 0) {
        for (auto& e : summen.fns) {
            e.fkundenminuten = static_cast<int>(e.fqu);
            e.fqu /= kunden;
        }
    }
    if (leistung > 0) {
        for (auto& e : summen.fms) e.fqu /= leistung;
    }
    return summen;
}
