// Table view owning an item model and a sort proxy: columns with stored
// widths and alignments, rows from value lists, cell access, clipboard copy
// and CSV export. CTabellenZeile fills one row cell by cell from texts.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPoint>
#include <QTableView>
#include <QVariant>

class CTabellenZeile;
class QSortFilterProxyModel;
class QStandardItemModel;

// Column types of a row writer: 2 integer, 6 floating point, 14 date,
// 15 time, 16 date and time; anything else is text.
using CSpaltenTypen = QList<QPair<int, int>>;

class CQTableView : public QTableView {
    Q_OBJECT
public:
    CQTableView(QWidget* parent, const int& spaltenzahl);
    ~CQTableView() override;

    // Non-null datenmodell replaces the item model; sortiermodell always
    // replaces the proxy and becomes the view's model.
    void setze_modelle(QAbstractItemModel* datenmodell, QSortFilterProxyModel* sortiermodell);
    QAbstractItemModel* gib_datenmodell() const { return fdatenmodell; }
    QSortFilterProxyModel* gib_sortiermodell() const { return fsortiermodell; }

    void fuege_spalte_an(const CQString& kopftext, const int& breite);
    void setze_spalte(int spalte, const CQString& kopftext, const int& breite);
    void setze_spaltenausrichtung(int spalte, int ausrichtung);
    void verberge_spalte(int spalte);
    void setze_tooltip(const CQString& text);
    void setze_spaltenbreiten();
    void passe_spaltenbreiten_an(const bool& feste_breiten);
    // spalte < 0: the proxy's sort column.
    void setze_sortierindikator(int spalte);
    void loesche_alles();
    int gib_spaltenzahl() const { return fspaltenzahl; }
    // Item-model row selected by setze_spaltenbreiten.
    void setze_vorauswahl(int spalte, int zeile) { fauswahlspalte = spalte; fauswahlzeile = zeile; }

    // Item-model row of the new row.
    int fuege_zeile_an(const QList<QVariant>& werte, const bool& auswaehlen, const bool& hervorheben);
    // The view takes ownership of a non-null zeilenobjekt.
    int fuege_zeile_mit_daten_an(const QList<QVariant>& werte, CTabellenZeile* zeilenobjekt,
                                 const bool& auswaehlen, const bool& hervorheben);
    void loesche_alle_zeilen();
    // Item-model row.
    void entferne_zeile(int zeile);
    // Proxy rows.
    QVariant gib_zellwert(int zeile, int spalte) const;
    QVariant gib_zellwert(const QModelIndex& index, int spalte) const;
    void setze_zellwert(int zeile, int spalte, const QVariant& wert);
    QModelIndex gib_index(int zeile) const;
    void waehle_zeile(int zeile, const bool& auswahl_loeschen);
    // Item-model row, selected through the proxy.
    void waehle_quellzeile(const int& zeile);
    void markiere_alles();
    void kopiere_auswahl(bool mit_zeilenkoepfen);
    // Empty on success, else the message.
    CQString exportiere_csv(const CQString& dateiname, const QList<int>& spaltentypen,
                            const int& nachkommastellen);
    // Writer for an existing item-model row; owned by the caller.
    CTabellenZeile* neue_tabellenzeile(int zeile);

    // Proxy row of an item-model row, -1 when there is none.
    int gib_proxyzeile(int quellzeile) const;

    QPoint gib_kontextposition() const { return fkontextposition; }
    QModelIndex gib_letzter_index() const { return fletzter_index; }
    void setze_rechtsklick_klickt(bool an) { frechtsklick_klickt = an; }
    bool gib_rechtsklick_klickt() const { return frechtsklick_klickt; }
    bool ist_rechte_maustaste() const { return frechte_maustaste; }
    QList<int> gib_spaltenbreiten() const { return fspaltenbreiten; }
    int gib_auswahlzeile() const { return fauswahlzeile; }

signals:
    void spacePressed();
    void returnPressed();
    void rightButtonPressed(CQTableView* aobj, const QModelIndex&);

protected slots:
    void PitemPressed(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QHeaderView* fkopfzeile;
    QHeaderView* fzeilenkopf;
    int fspaltenzahl;
    int fauswahlspalte = -1;
    int fauswahlzeile = -1;
    bool frechte_maustaste = false;
    bool fbeschaeftigt = false;
    bool frechtsklick_klickt = false;
    QPoint fkontextposition;
    QModelIndex fletzter_index;
    QAbstractItemModel* fdatenmodell;
    QStandardItemModel* feigenes_datenmodell;
    QSortFilterProxyModel* fsortiermodell;
    QSortFilterProxyModel* feigenes_sortiermodell;
    QList<int> fspaltenbreiten;
    QList<CTabellenZeile*> fzeilenobjekte;
    QList<QPair<int, int>> fspaltenausrichtungen;
};

Q_DECLARE_METATYPE(CQTableView*)

class CTabellenZeile {
public:
    CTabellenZeile() = default;
    // A writer for an existing item-model row, not registered.
    CTabellenZeile(CQTableView* ansicht, int zeile);

    // Appends an empty row and registers the writer with the view.
    void tabellenzeile_anlegen(CQTableView* ansicht, const CSpaltenTypen* spaltentypen,
                               const bool& hervorheben);
    void tabellenzeile_setze_text(int spalte, const CQString& text);
    CQString tabellenzeile_gib_text(int spalte) const;
    void tabellenzeile_markiere(bool markiert, const bool& auswahl_loeschen);

    int gib_zeile() const { return fzeile; }
    bool ist_markiert() const { return fmarkiert; }
    bool ist_hervorgehoben() const { return fhervorgehoben; }

private:
    int typ(int spalte) const;

    CQTableView* fansicht = nullptr;
    int fzeile = -1;
    bool fmarkiert = false;
    bool fhervorgehoben = false;
    const CSpaltenTypen* fspaltentypen = nullptr;
};
