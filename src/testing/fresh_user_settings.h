// The bytes of a new user.mli, written down by hand for the tests that check
// a fresh settings file against them.
#ifndef TARVOK_TESTING_FRESH_USER_SETTINGS_H_
#define TARVOK_TESTING_FRESH_USER_SETTINGS_H_

namespace tarvok {

// The creation keys in their order.
inline constexpr char kFreshUserSettings[] =
    "[Coord]\nx=-1\ny=-1\nx1=-1\ny1=-1\n"
    "[Program]\ncalc=calc.exe\nedit=notepad.exe\nsys=dosprmpt.pif\ngame=sol.exe\n"
    "access1=\naccess2=\naccess3=\n"
    "[Animate]\nanimate=1\nspeed=3\n"
    "[Sound]\nsound=1\n"
    "[User_Program]\n1=pbrush.exe\n1_name=Paint Brush       \n2=write.exe\n"
    "2_name=Word Pad          \n"
    "[EmptySize]\nEmptySize=200\n"
    "[mail]\nmessage=1\nnum_message=0\nlast_message=0\n";

// What opening a new workspace adds: the undo capacity.
inline constexpr char kFreshUndoCapacity[] = "[Undo]\nnm=20\n";

}  // namespace tarvok

#endif  // TARVOK_TESTING_FRESH_USER_SETTINGS_H_
