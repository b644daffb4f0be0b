#pragma once

#include <QObject>
#include <QUndoStack>

struct ImageState;
struct modPublics;

// The changes the user made to the image in this window, as steps to undo
// and redo, the last 50 of them. Each step holds the image and the band
// before and after it; undoing or redoing writes back only the bytes the
// step changed, so a checksum that Send wrote in between stays as it is.
// Every undo and redo counts as a change not saved.
class ImageHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int StepLimit = 50;

    explicit ImageHistory(modPublics &pub, QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }

    // Forgets every step: the image in memory is another one now.
    void clear();

    // Puts the image and the band to `to` wherever `from` differs from it.
    void restore(const ImageState &to, const ImageState &from);

signals:
    // An undo or redo changed the image; an open editor shows it anew.
    void restored();

private:
    friend class ImageChange;

    modPublics &m_pub;
    QUndoStack m_stack;
    // How many ImageChange are open; the outermost one records the step.
    int m_openChanges = 0;
};
