// Fixture of the BNetzA tests: loaded network records and faults in the
// process-wide lists, a private report folder, two decimals.
#pragma once

#include "zevav/bna/bna_dienste.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace bna_test {

inline CZeitVDN zeit(int j, int mo, int t, int h, int mi, int s = 0)
{
    return CZeitVDN(QDateTime(QDate(j, mo, t), QTime(h, mi, s)));
}

class BnaTest : public ::testing::Test {
protected:
    BnaTest() : falter_ordner(gib_sv_privat_bna_ausgabeordner().gib_qwert())
    {
        leere();
        gib_sv_privat_bna_ausgabeordner().setze_qwert(CQString(fordner.path()));
        setze_bna_kommastellen(2);
    }
    ~BnaTest() override
    {
        leere();
        gib_sv_privat_bna_ausgabeordner().setze_qwert(falter_ordner);
        setze_bna_kommastellen(0);
    }

    void leere()
    {
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        leere_netze();
    }

    // A loaded schema-A network record with BNetzA numbers.
    static std::shared_ptr<CGGDatensatz> netz(int spg, const char* bnr, const char* nnr, uint32_t jahr,
                                              const char* nr = "N", int netzart = 2)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(spg);
        n->schluessel.evunummer = CQString("4711");
        n->schluessel.netz_nr = CQString(nr);
        n->schluessel.netzart = static_cast<ENetzart>(netzart);
        n->schluessel.jahr = jahr;
        n->fschema = 0;
        n->setze_BNA_EVUNr(CQString(bnr));
        n->setze_BNA_NetzNr(CQString(nnr));
        gib_netzliste().push_back(n);
        return n;
    }

    // A VDN- and BNetzA-relevant fault of the network with one stage of
    // kind typ (0 network, 1 customer transformers).
    CStoerung* stoerung(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, const CZeitVDN& beginn,
                        int sekunden, unsigned kunden, double mva, int typ = 0)
    {
        auto st = std::make_unique<CStoerung>(1, static_cast<int>(n->schluessel.spgruppe));
        st->setze_schluessel(n->schluessel);
        st->setze_o(CQString(nummer));
        st->setze_ta(beginn);
        st->setze_vdnrelevant(true);
        st->setze_pruefstatus_vdn(1);
        st->setze_gg(n);
        stufe(*st, beginn, sekunden, kunden, mva, typ);
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }

    static CVersorgungsstufen* stufe(CStoerung& st, const CZeitVDN& beginn, int sekunden, unsigned kunden, double mva,
                                     int typ)
    {
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
        CZeitVDN ende = beginn;
        ende.addiere_sekunden(sekunden);
        vu->setze_vutyp(typ);
        vu->setze_vdnrelevant(true);
        vu->setze_beginn_direkt(beginn);
        vu->setze_ende_direkt(ende);
        vu->setze_anz_unterbr_kunden_direkt(kunden);
        vu->setze_unterbr_scheinleistung_direkt(mva);
        return vu;
    }

    // Writes a file of the report folder.
    void schreibe(const QString& name, const QByteArray& inhalt) const
    {
        QFile f(fordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    QTemporaryDir fordner;
    CQString falter_ordner;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

}  // namespace bna_test
