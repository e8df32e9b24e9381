// Rich-text HTML editor widget with file, edit and format toolbars.
#pragma once

#include "foundation/shell/caction.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QTextCharFormat>

class QAction;
class QComboBox;
class QFontComboBox;
class QGridLayout;
class QPrinter;
class QTextEdit;
class QToolBar;

class WTextEdit : public CWidget {
    Q_OBJECT
public:
    WTextEdit(QWidget* eltern, const CQString& name);
    ~WTextEdit() override;

    // Nothing happens when the save question is cancelled; afterwards the
    // document is untitled and not modified.
    void loadHtml(const CQString& html);
    void loadPlainText(const CQString& text);
    // fragment: only the body content, default paragraphs as a bare <p>.
    CQString documentHtml(bool fragment) const;
    CQString documentPlainText() const;
    bool isDocumentModified() const;
    void setHelpActionVisible(bool sichtbar);
    // New stays visible; the HTML action is not touched.
    void setFileActionsVisible(bool sichtbar);

public slots:
    void fileNew();
    void fileOpen();
    // A caller can use the result to go on only after a save; a signal connected to this slot
    // discards it.
    bool fileSave();
    bool fileSaveAs();
    void filePrint();
    void filePrintPreview();
    void filePrintPdf();
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString& familie);
    void textSize(const QString& groesse);
    void textStyle(int stil);
    void textColor();
    // The parameter fits QActionGroup::triggered, which passes the chosen action, so one slot can
    // tell several alignments apart by pointer.
    void textAlign(QAction* aktion);
    void currentCharFormatChanged(const QTextCharFormat& format);
    // Alignment belongs to the block format and not to the character format, so QTextEdit's
    // currentCharFormatChanged signal does not cover a move between paragraphs that differ only in
    // alignment.
    void cursorPositionChanged();
    // QClipboard's dataChanged signal carries no data, so a slot on it has to query the clipboard
    // itself.
    void clipboardDataChanged();
    // The signature fits paintRequested of QPrintPreviewDialog, which lends the printer for
    // drawing the pages.
    void printPreview(QPrinter* drucker);
    void Slot_hilfe();
    void editHTML();

protected:
    // Qt calls this before the widget closes; ignoring the event keeps it open, accepting it lets
    // the close go on.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void buildFileActions();
    void buildEditActions();
    void buildFormatActions();
    bool loadFile(const QString& datei);
    bool askSaveChanges();
    void setDocumentFile(const QString& datei);
    void applyCharFormat(const QTextCharFormat& format);
    void showFontState(const QFont& schrift);
    void showColorState(const QColor& farbe);
    void showAlignmentState(Qt::Alignment ausrichtung);
    void newDocument();
    // The document's modified flag with Save and the window marker.
    void setzeGeaendert(bool geaendert);

    // Hides QWidget::layout() inside this class: the plain name means this pointer, and the
    // inherited function needs the qualified call.
    QGridLayout* layout = nullptr;
    // Null until assigned, like the pointers below, so code that runs early in construction must
    // not dereference them.
    CAction* actionHtml = nullptr;
    CAction* actionNew = nullptr;
    CAction* actionOpen = nullptr;
    CAction* actionSave = nullptr;
    CAction* actionSaveAs = nullptr;
    CAction* actionPrint = nullptr;
    CAction* actionPrintPreview = nullptr;
    CAction* actionPrintPdf = nullptr;
    CAction* actionTextBold = nullptr;
    CAction* actionTextUnderline = nullptr;
    CAction* actionTextItalic = nullptr;
    CAction* actionTextColor = nullptr;
    CAction* actionAlignLeft = nullptr;
    CAction* actionAlignCenter = nullptr;
    CAction* actionAlignRight = nullptr;
    CAction* actionAlignJustify = nullptr;
    CAction* actionUndo = nullptr;
    CAction* actionRedo = nullptr;
    CAction* actionCut = nullptr;
    CAction* actionCopy = nullptr;
    CAction* actionPaste = nullptr;
    CAction* actionHilfe = nullptr;
    QComboBox* comboStyle = nullptr;
    QFontComboBox* comboFont = nullptr;
    QComboBox* comboSize = nullptr;
    QToolBar* toolbar1 = nullptr;
    QToolBar* toolbar2 = nullptr;
    CQString fileName;
    QTextEdit* textEdit = nullptr;
};
