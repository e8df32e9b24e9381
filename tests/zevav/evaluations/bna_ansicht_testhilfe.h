// Fixture of the BNetzA view tests: the BNetzA fixture (loaded networks and
// faults, a private report folder), report files of a network, and the rows
// of a finished run as the row walk gives them.
#pragma once

#include "tests/zevav/bna/bna_testdaten.h"

#include "evaluations/auswertungsfabrik.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/vdnnetzwerte.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

namespace bna_ansicht_test {

// One interruption of a report file.
struct SUnterbrechung {
    const char* lfdnr;  // "" leaves the element out
    const char* ebene;  // "NS", "MS", "HS", "HoeS" or any other text
    const char* art;    // "G", "U"
    const char* anlass; // "AE" ... "S"
    const char* beginn; // ISO
    int dauer;
    double ktrafo = 0;
    double ktrafo_produkt = 0;
    double ntrafo = 0;
    double ntrafo_produkt = 0;
    const char* hg_text = "";
};

inline QByteArray unterbrechung_xml(const SUnterbrechung& u)
{
    QByteArray x = "<Unterbrechung>";
    if (*u.lfdnr) x += "<LfdNr>" + QByteArray(u.lfdnr) + "</LfdNr>";
    x += "<NetzebeneID>" + QByteArray(u.ebene) + "</NetzebeneID>";
    x += "<Unterbrechungsart>" + QByteArray(u.art) + "</Unterbrechungsart>";
    x += "<StoerungsAnlass>" + QByteArray(u.anlass) + "</StoerungsAnlass>";
    x += "<VSU_1_18>" + QByteArray(u.beginn) + "</VSU_1_18>";
    x += "<VSU_1_19>" + QByteArray::number(u.dauer) + "</VSU_1_19>";
    if (QByteArray(u.ebene) == "NS") x += "<VSU_1_17>true</VSU_1_17>";
    if (QByteArray(u.ebene) == "MS") x += "<VSU_1_16>true</VSU_1_16>";
    x += "<KTrafo>" + QByteArray::number(u.ktrafo, 'f', 3) + "</KTrafo>";
    x += "<KTrafo_Produkt>" + QByteArray::number(u.ktrafo_produkt, 'f', 3) + "</KTrafo_Produkt>";
    x += "<NTrafo>" + QByteArray::number(u.ntrafo, 'f', 3) + "</NTrafo>";
    x += "<NTrafo_Produkt>" + QByteArray::number(u.ntrafo_produkt, 'f', 3) + "</NTrafo_Produkt>";
    if (*u.hg_text) x += "<VSU_1_36>" + QByteArray(u.hg_text) + "</VSU_1_36>";
    return x + "</Unterbrechung>";
}

class BnaAnsichtTest : public bna_test::BnaTest {
protected:
    // The views' stored configurations are registered settings: a write
    // before their registration would go nowhere.
    BnaAnsichtTest()
    {
        gib_sv_privat_auswertung_konfiguration_bnastoe();
        gib_sv_privat_auswertung_konfiguration_bnacompstoe();
    }

    // The status file and the report file of year, operator and area with
    // 120 customers and MS ratings 5 and 15.
    void schreibe_bericht(const char* jahr, const char* bnr, const char* nnr, const std::vector<SUnterbrechung>& liste)
    {
        const QString basis =
            QStringLiteral("%1_%2_%3").arg(QLatin1String(jahr), QLatin1String(bnr), QLatin1String(nnr));
        schreibe(basis + QStringLiteral("_status.conf"), "ok");
        QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<Meldung><Datum>15.03.2024</Datum><Netzgebietsnummer>0</Netzgebietsnummer>
<VSU_1_2>120</VSU_1_2><VSU_1_3>5</VSU_1_3><VSU_1_4>15</VSU_1_4><VSU_1_5>0</VSU_1_5>
<VSU_1_6>0</VSU_1_6><VSU_1_7>0</VSU_1_7><VSU_1_8>0</VSU_1_8>)";
        for (const SUnterbrechung& u : liste) xml += unterbrechung_xml(u);
        schreibe(basis + QStringLiteral("_daten.xml"), xml + "</Meldung>");
    }

    // A low-voltage record with customers and a medium-voltage record with
    // its transformer ratings, both of the BNetzA network bnr-nnr.
    std::shared_ptr<CGGDatensatz> ns_netz(const char* bnr, const char* nnr, uint32_t jahr, const char* nr)
    {
        auto n = netz(0, bnr, nnr, jahr, nr);
        n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 100);
        return n;
    }
    std::shared_ptr<CGGDatensatz> ms_netz(const char* bnr, const char* nnr, uint32_t jahr, const char* nr)
    {
        auto n = netz(2, bnr, nnr, jahr, nr);
        n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10);
        n->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 30);
        return n;
    }
};

// The view of a method as the module opens it: the factory's object with
// its defaults, for a year, operator selection and voltage group.
template <class Ansicht>
std::unique_ptr<Ansicht> erzeuge_ansicht(int methode, int jahr, const char* evu, int spg)
{
    std::unique_ptr<CAuswertungen> a(erzeuge_auswertung(methode));
    auto* v = qobject_cast<Ansicht*>(a.get());
    if (!v) return nullptr;
    a.release();
    v->setze_jahr(static_cast<unsigned>(jahr));
    v->setze_auswerteevu(CQString(evu));
    v->setze_auswertespg(spg);
    return std::unique_ptr<Ansicht>(v);
}

// Ticks (or clears) the setting with the id; wert becomes its chosen text.
inline void setze_einstellung(CAuswertungen& a, int kennung, bool an, const char* wert = nullptr)
{
    for (int i = 0; i < a.num_of_settings; ++i) {
        if (a.gib_filterkennung(i) != static_cast<unsigned>(kennung)) continue;
        a.setze_filter_gewaehlt(i, an);
        if (wert) a.buttname_settings_vector[i] = CQString(wert);
    }
}

// The rows of a finished run: key cells, then values.
inline std::vector<QVector<QVariant>> zeilen(CAuswertungen& a)
{
    std::vector<QVector<QVariant>> ergebnis;
    if (a.num_of_rows <= 0 || !a.erste_zeile()) return ergebnis;
    do {
        ergebnis.push_back(a.value_vector);
    } while (a.naechste_zeile());
    return ergebnis;
}

// The row cells as texts (dates as "dd.MM.yyyy hh:mm", reals with 3 places).
inline QStringList als_texte(const QVector<QVariant>& zeile)
{
    QStringList texte;
    for (const QVariant& v : zeile) {
        if (v.type() == QVariant::DateTime)
            texte << v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        else if (v.type() == QVariant::Double)
            texte << QString::number(v.toDouble(), 'f', 3);
        else
            texte << v.toString();
    }
    return texte;
}

// The evaluation as the server computes it for the client's request: the
// answer read back into client. False when the server knows no class.
inline bool rechne_am_server(CAuswertungen& anfragend, uint32_t klasse, CAuswertungen& client)
{
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.set_class_id(klasse);
    anfragend.rpcSerialize(&anfrage);
    o2_zevav::MAuswertungAntwort antwort;
    SAuswertungsSitzung sitzung;
    if (!CAuswertungsfabrik::rechne(anfrage, sitzung, antwort)) return false;
    client.rpcDeserialize(antwort);
    return true;
}

}  // namespace bna_ansicht_test
