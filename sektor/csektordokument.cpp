/*
 * Keeps a fault's document names and descriptions and carries them along when its files are
 * exported, copied or deleted. The lists exist twice, in the record's two list columns and in
 * fliste; export and copying read the columns, and a copy fills both in the target. Files are
 * addressed by the fault's stem plus "_".
 */
#include "sektor/csektordokument.h"

#include "evaluations/documents/cdocupload.h"
#include "foundation/widgets/cxmlschreiber.h"

CSektorDokument::CSektorDokument(const CDBTabelle* tabelle, int spalte_namen, int spalte_beschreibungen)
    : CSektorDatensatz(tabelle), fspalte_namen(spalte_namen), fspalte_beschreibungen(spalte_beschreibungen)
{
}

CSektorDokument::~CSektorDokument() = default;

void CSektorDokument::setze_dokumentliste(const Dokumentpaar& paar)
{
    Dokumentpaar neu;
    // Three names with one description give two empty descriptions; descriptions beyond the last
    // name are dropped.
    for (int i = 0; i < paar.first.size(); ++i) {
        neu.first << paar.first.at(i);
        neu.second << (i < paar.second.size() ? paar.second.at(i) : QString());
    }
    fliste = std::move(neu);
}

void CSektorDokument::schreibe_dokumente_xml(const CQString& ordner, const QString& stamm) const
{
    const QStringList namen = gib_stringlist(fspalte_namen);
    CXmlSchreiber* schreiber = CXmlSchreiber::gib_aktuellen();
    if (!namen.isEmpty() && schreiber)
        schreiber->schreibe_dokumente(ordner, CQString(stamm), namen, gib_stringlist(fspalte_beschreibungen));
}

QString CSektorDokument::kopiere_dokumente_nach(const CQString& ordner, const QString& quelle_stamm,
                                                const QString& ziel_stamm, CSektorDokument& ziel) const
{
    // The "_" belongs to the prefix, so that stem 12 does not also cover the files of stem 123.
    const QString quelle = quelle_stamm + QLatin1Char('_');
    const QString zielpraefix = ziel_stamm + QLatin1Char('_');
    const QString meldungen = ::kopiere_dokumente(ordner, CQString(quelle), CQString(zielpraefix), CQString());
    QStringList namen = gib_stringlist(fspalte_namen);
    for (QString& name : namen)
        name.replace(quelle, zielpraefix);
    const QStringList beschreibungen = gib_stringlist(fspalte_beschreibungen);
    // The target gets its lists whatever meldungen reports, so the caller has to look at the
    // returned errors. The columns written are ziel's own, which may differ from those of this
    // record.
    ziel.setze_dokumentliste({namen, beschreibungen});
    ziel.setze_stringlist(ziel.fspalte_namen, namen);
    ziel.setze_stringlist(ziel.fspalte_beschreibungen, beschreibungen);
    return meldungen;
}

QString CSektorDokument::loesche_dokumentdateien(const CQString& ordner, const QString& stamm)
{
    return ::loesche_dokumente(ordner, CQString(stamm + QLatin1Char('_')));
}
