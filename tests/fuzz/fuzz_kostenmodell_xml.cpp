// The reader of the cost model XML file over a model whose rows come from
// the shipped quantity catalogue and two voltage groups: the check against
// the limits, the DOM walk, the key look-ups and the values of the rows.
#include "tests/fuzz/fuzzhilfe.h"

#include "asset/ckostenmodell.h"
#include "asset/kostenmodell_xml.h"
#include "zevav/model/cvdnmisc.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <memory>
#include <utility>

namespace {

// The element names of the shipped database description.
CKostenXmlNamen namen()
{
    // The km_ and kd_ members are separate name sets, so "id" can stand in both without a clash.
    CKostenXmlNamen n;
    n.km_r_id = QStringLiteral("id");
    n.km_s_evunr = QStringLiteral("evunr");
    n.km_s_nummer = QStringLiteral("nummer");
    n.km_s_name = QStringLiteral("name");
    n.km_s_ersteller = QStringLiteral("ersteller");
    n.km_v_erstelldatum = QStringLiteral("erstelldatum");
    n.km_s_aktuellanwender = QStringLiteral("aktuellanwender");
    n.km_v_aktuelldatum = QStringLiteral("aktuelldatum");
    n.kd_r_id = QStringLiteral("id");
    n.kd_e_spggrp = QStringLiteral("spggrp");
    n.kd_e_class = QStringLiteral("objklasse");
    n.kd_e_subclass = QStringLiteral("subklasse");
    n.kd_e_typ1 = QStringLiteral("typ1");
    n.kd_e_typ2 = QStringLiteral("typ2");
    n.kd_d_reparatur_schad = QStringLiteral("reparatur_schad");
    n.kd_d_reparatur_stoe = QStringLiteral("reparatur_stoe");
    n.kd_d_erneuerung = QStringLiteral("erneuerung");
    n.kd_i_nutzungsdauer = QStringLiteral("nutzungsdauer");
    n.kd_d_maxstrate = QStringLiteral("maxstrate");
    n.kd_d_anteilbudget = QStringLiteral("anteilbudget");
    n.kd_d_umwegfaktor = QStringLiteral("umwegfaktor");
    n.kd_g_ersatz = QStringLiteral("ersatz");
    return n;
}

// Runs its setup once per process, through the initialiser of a local static; later inputs find
// the catalogues in place. It has to be called before a CKostenModell is built, since the model
// takes its rows from them.
void richte_kataloge_ein()
{
    static const bool fertig = [] {
        const QString ziel = QDir::current().absoluteFilePath(QString::fromLatin1(MENGE_KATALOGDATEI));
        // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(ziel);
        // The "/" joins by literal concatenation, so ORVESTA_SUPPORT_QUELLE must be a string
        // literal and not a variable.
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QString::fromLatin1(MENGE_KATALOGDATEI), ziel);
        // Static because setze_katalog is handed its address: a plain local would leave that
        // pointer dangling once the lambda returns.
        static CDynInfoBasis spannungen(CQString("Spannungsgruppe"));
        CInfoEintraege eintraege;
        for (const auto& [code, text] : {std::pair{"2", "20 kV"}, {"3", "110 kV"}}) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.flangtext = CQString(text);
            eintraege.push_back(e);
        }
        spannungen.setze_eintraege(eintraege);
        CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, &spannungen);
        return true;
    }();
    (void)fertig;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    richte_kataloge_ein();
    static const CKostenXmlNamen n = namen();
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    // Built afresh for each input, so no values read from one file carry over into the next; only
    // the catalogues and the element names are shared.
    CKostenModell modell;
    lese_kostenmodell_xml(modell, inhalt, n);
    // Adds up the budget shares after the read, so the sum also runs over whatever values the
    // input put into the rows.
    modell.gib_summe_anteil_budget();
    return 0;
}
