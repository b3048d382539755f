#pragma once

#include <QAbstractButton>
#include <QList>
#include <QPixmap>

// A tool of the tool bar: a picture that is a button. A screen reader finds it by its name and
// presses it; the keyboard reaches the tool bar with Tab as one stop, moves along it with the
// arrow keys and opens a tool with Return or Space. A mouse click takes no focus, so the keys of
// the drill stay where they were.
class KnopBeeld : public QAbstractButton
{
    Q_OBJECT
public:
    explicit KnopBeeld(QWidget *parent = nullptr);

    void ZetBeeld(const QPixmap &beeld);
    const QPixmap &Beeld() const { return m_beeld; }
    // The tools of one bar, in their order, so the arrows can go from one to the next; the
    // first is the bar's stop for Tab until another has had the focus.
    static void MaakBalk(const QList<KnopBeeld *> &balk);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QPixmap m_beeld;
    QList<KnopBeeld *> m_balk;
};
