"""Pictures of the J7 and J4 editors that the R6/R9 editor does not have: the model titles.

Every other picture of the two editors (background, strip, icons, knobs, buttons) is the R6/R9
editor's, drawn by editor_art.
"""

import editor_art

JEDITORS = [
    ("UI_Title_J4", (800, 36), editor_art.title("J4"), "plain"),
    ("UI_Title_J7", (800, 36), editor_art.title("J7"), "plain"),
]
