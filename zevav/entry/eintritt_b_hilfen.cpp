#include "zevav/entry/eintritt_b_hilfen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasisinterface.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

class CKatalogOhne : public CInfoBasisInterface {
public:
    CKatalogOhne(const CInfoBasisInterface* katalog, QStringList praefixe)
        : fkatalog(katalog), fpraefixe(std::move(praefixe))
    {
    }

    CQString gib_htmltext(const CQString& code) const override
    {
        return erlaubt(code) ? fkatalog->gib_htmltext(code) : CQString();
    }
    CQString gib_langtext(const CQString& code) const override
    {
        return erlaubt(code) ? fkatalog->gib_langtext(code) : CQString();
    }
    CQString gib_kurztext(const CQString& code) const override
    {
        return erlaubt(code) ? fkatalog->gib_kurztext(code) : CQString();
    }
    CInfoPaarListe gib_kinder_langtext(const CQString& vater) const override
    {
        return filtere(fkatalog ? fkatalog->gib_kinder_langtext(vater) : CInfoPaarListe());
    }
    CInfoPaarListe gib_alle_langtext(bool mit_gruppen) const override
    {
        return filtere(fkatalog ? fkatalog->gib_alle_langtext(mit_gruppen) : CInfoPaarListe());
    }
    CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const override
    {
        return filtere(fkatalog ? fkatalog->gib_kinder_kurztext(vater) : CInfoPaarListe());
    }
    CInfoPaarListe gib_alle_kurztext(bool mit_gruppen) const override
    {
        return filtere(fkatalog ? fkatalog->gib_alle_kurztext(mit_gruppen) : CInfoPaarListe());
    }
    bool existiert_code(const CQString& code, bool nur_blatt) const override
    {
        return erlaubt(code) && fkatalog->existiert_code(code, nur_blatt);
    }

private:
    bool erlaubt(const CQString& code) const
    {
        if (!fkatalog) return false;
        for (const QString& p : fpraefixe)
            if (code.startsWith(p)) return false;
        return true;
    }
    CInfoPaarListe filtere(CInfoPaarListe liste) const
    {
        CInfoPaarListe ergebnis;
        for (auto& paar : liste)
            if (erlaubt(paar.first)) ergebnis.push_back(std::move(paar));
        return ergebnis;
    }

    const CInfoBasisInterface* fkatalog;
    QStringList fpraefixe;
};

}  // namespace

std::unique_ptr<CInfoBasisInterface> erzeuge_katalog_ohne(const CInfoBasisInterface* katalog,
                                                          const QStringList& praefixe)
{
    return std::make_unique<CKatalogOhne>(katalog, praefixe);
}

SNetzbetreiberAuswahl gib_netzbetreiber_auswahl(const QString& gespeichert, const QString& eigener,
                                                const std::map<CQString, CQString>& namen)
{
    SNetzbetreiberAuswahl a;
    QStringList nummern;
    for (const QString& teil : gespeichert.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        nummern << teil.trimmed();
    const QString wert = gespeichert.trimmed();
    if (!wert.isEmpty() && gib_vdnmisc_text(CQString(wert), true).isEmpty()) {
        a.eintraege.emplace_back(wert, wert);
        a.vorauswahl << wert;
    }
    for (const auto& [nummer, name] : namen) {
        if (nummer == eigener) continue;
        a.eintraege.emplace_back(nummer, name);
        if (nummern.contains(nummer)) a.vorauswahl << nummer;
    }
    return a;
}

QStringList waehle_netzbetreiber(QWidget* eltern, const SNetzbetreiberAuswahl& auswahl)
{
    QDialog dialog(eltern);
    dialog.setObjectName(QStringLiteral("Netzbetreiberauswahl"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* liste = new QTreeWidget(&dialog);
    liste->setColumnCount(2);
    liste->setHeaderLabels({QCoreApplication::translate("CStoerungseintrittB", "Nummer"),
                            QCoreApplication::translate("CStoerungseintrittB", "Netzbetreibername")});
    liste->setColumnWidth(0, 100);
    liste->setColumnWidth(1, 400);
    liste->setSelectionMode(QAbstractItemView::MultiSelection);
    liste->setRootIsDecorated(false);
    for (const auto& [nummer, name] : auswahl.eintraege) {
        auto* zeile = new QTreeWidgetItem(liste, QStringList{nummer, name});
        if (auswahl.vorauswahl.contains(nummer)) zeile->setSelected(true);
    }
    layout->addWidget(liste);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(knoepfe);
    dialog.resize(540, 400);
    if (dialog.exec() != QDialog::Accepted) return {};
    QStringList gewaehlt;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected()) gewaehlt << liste->topLevelItem(i)->text(0);
    return gewaehlt;
}
