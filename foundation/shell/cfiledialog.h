// File choice remembering the last file or directory in a text variable,
// and the dialog that offers one file for dragging out.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>

class CQStringSteuer;
class QMimeData;
class QLabel;

class CFileDialog : public QFileDialog {
public:
    explicit CFileDialog(QWidget* parent);

    // File to write; empty when cancelled or overwriting was declined.
    static QString waehle_datei(QWidget* parent, CQStringSteuer* variable, const QString& beschreibung,
                                const QString& name, const QString& endung, const QString& titel,
                                bool datei_merken, bool fragen);
    // File to read; empty when cancelled.
    static QString waehle_datei_lesen(QWidget* parent, CQStringSteuer* variable, const QString& filter,
                                      const QString& titel, bool datei_merken);
};

class CDragFileDialog : public QDialog {
    Q_OBJECT
public:
    class CDLineEdit : public QLineEdit {
    public:
        explicit CDLineEdit(QWidget* parent);
        void setze_pfad(const QString& pfad) { fpfad = pfad; }
        const QString& gib_pfad() const { return fpfad; }
        // The drag data of the file.
        QMimeData* baue_drag_daten() const;

    protected:
        void mousePressEvent(QMouseEvent* ereignis) override;

    private:
        QString fpfad;
    };

    CDragFileDialog(QWidget* parent, const QString& titel);

    void setze_datei(const QString& pfad);
    void setze_kopftext(const QString& text);
    CDLineEdit* gib_drag_feld() const { return fdrag_feld; }
    QLabel* gib_kopf() const { return fkopf; }

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;

private:
    QLabel* fkopf = nullptr;
    QLabel* fdatei_label = nullptr;
    QLineEdit* fdatei_feld = nullptr;
    QString fpfad;
    CDLineEdit* fdrag_feld = nullptr;
};
