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
#include <QXmlStreamWriter>

#include <memory>
#include <vector>

namespace bna_test {

// Prepares the two kinds of input the BNetzA tests work on: network and fault records in the
// process-wide lists, and XML report files in a temporary folder. BnaTest points the report folder
// setting at that folder for the length of one test and empties the lists before and after. A
// network comes first, a fault takes its key from it, and a stage is added to the fault. The file
// builders only return bytes; schreibe puts them into the folder under the name the test chooses.
inline CZeitVDN zeit(int j, int mo, int t, int h, int mi, int s = 0)
{
    return CZeitVDN(QDateTime(QDate(j, mo, t), QTime(h, mi, s)));
}

// One interruption of a report's interruption file; an empty text leaves
// its element out.
struct SUnterbrechungssatz {
    QString ebene;  // "HoeS", "HS", "MS" or "NS"
    QString anlass;
    QString beginn;
    int dauer = 0;
    QString ktrafo;  // written with kprodukt
    QString kprodukt;
    QString ntrafo;  // written with nprodukt
    QString nprodukt;
    QString hg;      // VSU_1_36
    int nummer = 0;  // LfdNr; 0 counts from 1
};

// hg and nummer keep their defaults, so a caller that needs them sets them on the returned record.
// fromLatin1 turns each byte into one character, so the texts have to be plain ASCII; a null
// pointer gives an empty text.
inline SUnterbrechungssatz unterbrechung(const char* ebene, const char* anlass, const QString& beginn, int dauer,
                                         const char* ktrafo, const char* kprodukt, const char* ntrafo,
                                         const char* nprodukt)
{
    SUnterbrechungssatz s;
    s.ebene = QString::fromLatin1(ebene);
    s.anlass = QString::fromLatin1(anlass);
    s.beginn = beginn;
    s.dauer = dauer;
    s.ktrafo = QString::fromLatin1(ktrafo);
    s.kprodukt = QString::fromLatin1(kprodukt);
    s.ntrafo = QString::fromLatin1(ntrafo);
    s.nprodukt = QString::fromLatin1(nprodukt);
    return s;
}

// The network file of a report as the transfer writes it: a SOAP message
// whose figures VSU_1_2 onwards carry the regulator's default namespace;
// a comment, when given, follows as VSU_1_9.
inline QByteArray netzdatei(const std::vector<QString>& werte, const QString& kommentar = QString())
{
    QByteArray inhalt;
    QXmlStreamWriter w(&inhalt);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("soap:Envelope"));
    w.writeAttribute(QStringLiteral("xmlns:soap"), QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"));
    w.writeStartElement(QStringLiteral("soap:Body"));
    w.writeStartElement(QStringLiteral("TransEinmalig"));
    // Written straight after the start tag, the declaration belongs to TransEinmalig, and Netz and
    // the figures inherit it.
    w.writeDefaultNamespace(QStringLiteral("urn:beispiel/WsVersorgUnterbrZevav"));
    w.writeStartElement(QStringLiteral("Netz"));
    // The index is shifted by two: werte[0] becomes VSU_1_2 and werte[2] VSU_1_4. An eighth value
    // would become VSU_1_9, the element of the comment, so at most seven go together with one.
    for (size_t i = 0; i < werte.size(); ++i) w.writeTextElement(QStringLiteral("VSU_1_%1").arg(i + 2), werte[i]);
    if (!kommentar.isEmpty()) w.writeTextElement(QStringLiteral("VSU_1_9"), kommentar);
    // Also closes the four elements still open, from Netz out to the envelope.
    w.writeEndDocument();
    return inhalt;
}

// The interruption file of a report; with detailnummer the number is
// repeated in VSU_1_13 of the detail.
inline QByteArray unterbrechungsdatei(const std::vector<SUnterbrechungssatz>& saetze, bool detailnummer = true)
{
    QByteArray inhalt;
    QXmlStreamWriter w(&inhalt);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Unterbrechungen"));
    int lfd = 0;
    for (const SUnterbrechungssatz& s : saetze) {
        // Counts records with their own number too: nummer 0, 7, 0 gives 1, 7, 3.
        ++lfd;
        const QString nummer = QString::number(s.nummer ? s.nummer : lfd);
        w.writeStartElement(QStringLiteral("Unterbrechung"));
        w.writeTextElement(QStringLiteral("LfdNr"), nummer);
        w.writeStartElement(QStringLiteral("Details"));
        w.writeStartElement(QStringLiteral("UnterbrechungDetail"));
        if (detailnummer) w.writeTextElement(QStringLiteral("VSU_1_13"), nummer);
        w.writeTextElement(QStringLiteral("NetzebeneID"), s.ebene);
        // The transformer text decides for both elements; a product without it is dropped.
        if (!s.ktrafo.isEmpty()) {
            w.writeTextElement(QStringLiteral("KTrafo"), s.ktrafo);
            w.writeTextElement(QStringLiteral("KTrafo_Produkt"), s.kprodukt);
        }
        if (!s.ntrafo.isEmpty()) {
            w.writeTextElement(QStringLiteral("NTrafo"), s.ntrafo);
            w.writeTextElement(QStringLiteral("NTrafo_Produkt"), s.nprodukt);
        }
        // Closes the detail and its wrapper, so that the flags, start and duration below are
        // children of Unterbrechung.
        w.writeEndElement();
        w.writeEndElement();
        const char* stufen[] = {"HoeS", "HS", "MS", "NS"};
        // The position in stufen gives the element number: MS at index 2 is true in VSU_1_16 and
        // the other three are false. A level outside the list leaves all four false.
        for (int i = 0; i < 4; ++i)
            w.writeTextElement(QStringLiteral("VSU_1_%1").arg(14 + i),
                               s.ebene == QLatin1String(stufen[i]) ? QStringLiteral("true") : QStringLiteral("false"));
        if (!s.beginn.isEmpty()) w.writeTextElement(QStringLiteral("VSU_1_18"), s.beginn);
        w.writeTextElement(QStringLiteral("VSU_1_19"), QString::number(s.dauer));
        w.writeTextElement(QStringLiteral("Unterbrechungsart"), QStringLiteral("U"));
        w.writeTextElement(QStringLiteral("StoerungsAnlass"), s.anlass);
        if (!s.hg.isEmpty()) w.writeTextElement(QStringLiteral("VSU_1_36"), s.hg);
        w.writeEndElement();
    }
    w.writeEndDocument();
    return inhalt;
}

class BnaTest : public ::testing::Test {
protected:
    // The initialiser reads the old folder before the body replaces it, so the destructor can put
    // it back.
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

    // The process-wide list holds raw pointers to faults owned by fstoerungen, so it is emptied
    // before they are deleted. The networks go last, after the faults that were given them.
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
        // The operator number is the same for every record made here; keys differ by level,
        // network number, kind and year. Two calls with equal values put two records with one key
        // into the list.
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
        // The raw pointer is taken before the move below, which leaves st empty.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }

    // Can be called again on the same fault to add further stages. The end is counted from a copy
    // of the start: 10:00:00 and 90 seconds give 10:01:30.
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
