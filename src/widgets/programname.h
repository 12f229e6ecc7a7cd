#pragma once
// The program's name as the platform knows it (settings paths, the desktop's
// task list). No display name is set on purpose: the platform appends a set
// display name to every window's title ("Upozornění — Tolarius" on X11),
// while the message dialog's title must be its Czech caption alone. The main
// window gives itself the title "Tolarius".

void setProgramName();
