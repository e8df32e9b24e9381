// The program's table widget: sum row with icon, alternating or per-cell
// colours from the table colour settings, read-only switch, selection
// queries, Ctrl+C copy, a delayed right-click signal, and HTML and CSV
// outputs.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QTableWidget>
#include <QTableWidgetItem>

#include <vector>

class QAbstractItemView;

// A cell made by CTable; carries a colour code (-1 none).
class CTableItem : public QTableWidgetItem {
public:
    explicit CTableItem(const QString& text = QString());
    ~CTableItem() override;

    int ffarbcode = -1;
};

class CTable : public QTableWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    explicit CTable(QWidget* parent = nullptr);
    ~CTable() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    void setze_summenzeile(bool summenzeile, bool summensymbol);
    bool gib_summenzeile() const { return fsummenzeile; }
    void setze_wechselfarben(bool wechselfarben) { fwechselfarben = wechselfarben; }
    bool gib_wechselfarben() const { return fwechselfarben; }
    void setze_groesse_anpassen(bool anpassen) { fgroesse_anpassen = anpassen; }
    // Also makes every existing cell editable or not.
    void setze_nur_lesen(bool nur_lesen);

    // Removes the rows from the last down to the second, then sets 0 rows.
    void loesche_alle_zeilen();
    // Creates a CTableItem when the cell has none.
    void setze_text(int zeile, int spalte, const CQString& text);
    // Switches on painting by colour codes; sets the code on a CTableItem.
    void setze_farbcode(int zeile, int spalte, int code);
    CQString gib_zellen_text(int zeile, int spalte) const;
    void passe_groessen_an();
    void zeige_zelle(int zeile, int spalte);

    // Sorts by the texts of the column (Qt's item sort) and sets the header's
    // sort indicator to it.
    virtual void sortiere(int spalte, bool aufsteigend);
    // A negative column hides the indicator (and fits the sizes when
    // groesse_anpassen is set); otherwise sorts (sofort) or only sets the
    // indicator, and shows it.
    void setze_sortierung(int spalte, bool aufsteigend, bool sofort);
    int gib_sortierspalte() const { return fsortierspalte; }
    bool ist_aufsteigend() const;

    void hebe_auswahl_auf();
    void waehle_bereich(int oben, int links, int unten, int rechts);
    bool ist_zelle_gewaehlt(int zeile, int spalte) const;
    bool ist_zeile_gewaehlt(int zeile, bool ganz) const;
    bool ist_spalte_gewaehlt(int spalte, bool ganz) const;

    // Writes the page to ".tabelle.html" in the documents folder and returns
    // its path; data are HTML-escaped. A file that cannot be written is
    // reported and gives an empty path.
    static CQString speichere_html(QAbstractItemView* ansicht, const CQString& titel);
    static CQString speichere_html(QTableWidget* tabelle, const CQString& titel);
    // CSV file through the typed table model; typen per column (3 beyond
    // the end). Empty on success, else the error text.
    static CQString speichere_csv(QTableWidget* tabelle, const CQString& dateiname,
                                  const std::vector<int>& typen, int nachkommastellen);

public slots:
    virtual void setNumRows(int anumrows);
    void mouseReleaseTimer();

signals:
    void mouseRelease_signal();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

    // The text that Ctrl+C puts on the clipboard.
    CQString gib_auswahl_text() const;
    // Sets the backgrounds by the colour switches.
    void setze_hintergruende();
    Qt::ItemFlags gib_zellen_flags(Qt::ItemFlags flags) const;

    bool fsummenzeile = false;
    bool fsummensymbol = true;
    bool fwechselfarben = false;
    bool fgroesse_anpassen = false;
    bool fnur_lesen = false;
    bool ffarbcodes = false;
    int fsummenzeile_index = -1;
    int fsortierspalte = 0;
};
