/*
 * Adapts the table selection dialog to the interface that the network filter works with. Calls are
 * passed on to a table held through a QPointer, because the table's parent may delete it before
 * this object goes. Once it is gone, setters do nothing and queries return -1, false or an empty
 * list. The keys are read from the table after fuehre_aus() has returned true.
 */
#include "zevav/app/netzfilter_auswahl.h"

#include "evaluations/causwahltabelle.h"

#include <QVariant>
#include <QVector>

CNetzfilterAuswahlTabelle::CNetzfilterAuswahlTabelle(int spalten, QWidget* eltern)
    : ftabelle(new CAuswahlTabelle(spalten, eltern))
{
}

// If the parent has already deleted the table, the QPointer is null and the delete does nothing,
// so the table is not freed twice.
CNetzfilterAuswahlTabelle::~CNetzfilterAuswahlTabelle() { delete ftabelle.data(); }

void CNetzfilterAuswahlTabelle::setze_mehrfachauswahl()
{
    if (ftabelle)
        ftabelle->setze_mehrfachauswahl();
}

void CNetzfilterAuswahlTabelle::setze_titel(const CQString& titel)
{
    if (ftabelle)
        ftabelle->setWindowTitle(titel);
}

void CNetzfilterAuswahlTabelle::setze_eintrag(int spalte, const CQString& text, int breite)
{
    if (ftabelle)
        ftabelle->setze_eintrag(spalte, text, breite);
}

void CNetzfilterAuswahlTabelle::setze_tooltip(const CQString& text)
{
    if (ftabelle)
        ftabelle->setze_tooltip(text);
}

int CNetzfilterAuswahlTabelle::fuege_zeile_an(const QStringList& werte, bool markiert)
{
    // The -1 can be handed straight to waehle_zeile(), which ignores negative rows.
    if (!ftabelle)
        return -1;
    QVector<QVariant> zeile;
    zeile.reserve(werte.size());
    for (const QString& wert : werte)
        zeile << wert;
    return ftabelle->fuege_zeile_an(zeile, markiert);
}

void CNetzfilterAuswahlTabelle::setze_schluesselspalte(int spalte)
{
    if (ftabelle)
        ftabelle->setze_rueckgabespalte(spalte);
}

void CNetzfilterAuswahlTabelle::passe_spalten_an()
{
    if (ftabelle)
        ftabelle->passe_tabelle_an();
}

void CNetzfilterAuswahlTabelle::zeige()
{
    if (!ftabelle)
        return;
    // Modal before it is shown: exec cannot make a shown dialog modal.
    ftabelle->setModal(true);
    // show() returns at once, unlike exec(), so the caller can go on working on the table while it
    // is visible.
    ftabelle->show();
}

void CNetzfilterAuswahlTabelle::waehle_zeile(int zeile)
{
    if (ftabelle && zeile >= 0)
        ftabelle->markiere_zeile(zeile);
}

bool CNetzfilterAuswahlTabelle::fuehre_aus()
{
    if (!ftabelle)
        return false;
    // exec() runs its own event loop, in which the parent can delete the table. The local pointer
    // then turns null and the outcome counts as cancelled, without touching the deleted dialog.
    const QPointer<CAuswahlTabelle> tabelle(ftabelle);
    const int ergebnis = tabelle->exec();
    return tabelle && ergebnis == QDialog::Accepted;
}

QStringList CNetzfilterAuswahlTabelle::gib_schluessel() const
{
    QStringList schluessel;
    if (ftabelle)
        for (const CQString& wert : ftabelle->fwerte)
            schluessel << wert;
    return schluessel;
}

void CNetzfilterAuswahlTabelle::loesche_zeilen()
{
    if (ftabelle)
        ftabelle->loesche_zeilen();
}

std::unique_ptr<CNetzfilterAuswahl> erzeuge_netzfilter_auswahl(int spalten, QWidget* eltern)
{
    return std::make_unique<CNetzfilterAuswahlTabelle>(spalten, eltern);
}
