#pragma once
// The program's windows, by their design names. The framework (kit/) only
// passes these ids around (it declares the type opaque in kit/Navigator.h);
// the pages, the lessons and the shell name them.

enum class WindowId : int { Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form10, Form11 };
