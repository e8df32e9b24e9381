// Multi-line text fields with web links (tooltip, Ctrl+click opens), the
// link highlighter and the framed container of the tab pages.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextEdit>
#include <QWidget>

class CColor;
class QGridLayout;
template <class T>
class CVariableSteuer;

// "/Privat/UrlPattern": the link pattern, group 1 the link.
CVariableSteuer<std::string>& gib_sv_url_muster();
// "/Privat/TextEdit_tab_Breite": tab stop width in pixels.
CVariableSteuer<int>& gib_sv_textedit_tab_breite();

class C_LinkHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Given a QTextEdit, highlights its document.
    explicit C_LinkHighlighter(QObject* eltern);
    ~C_LinkHighlighter() override;

protected:
    void highlightBlock(const QString& text) override;

private:
    QRegExp flink_muster;
};

class CTextEdit : public QTextEdit {
    Q_OBJECT
public:
    // An empty name becomes "CTextEdit".
    explicit CTextEdit(QWidget* eltern = nullptr, const CQString& name = CQString());
    ~CTextEdit() override;

    // HTML when fformat is 1, else plain text.
    CQString gib_text() const;

    int fformat = 0;
    bool fkein_euro = false;

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

    // The first link of the paragraph at pos (group 1); false without one.
    bool link_an(const QPoint& pos, QString& link) const;

    QRegExp flink_muster;
};

class CTabTextEdit : public QWidget {
    Q_OBJECT
public:
    // farbe may be null (no frame).
    CTabTextEdit(QWidget* eltern, const int& abstand, const unsigned int& rand, CColor* farbe);
    ~CTabTextEdit() override;

    // A frame of frand pixels in the variable's declared colour, no margins.
    void setze_rahmen(CColor* farbe);

    QGridLayout* flayout;
    CTextEdit* fedit;
    int frand;
};
