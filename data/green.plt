; green palette: greens with dark green lines. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$006600
Color_Deg_Metka=$006600
Color_Planets_Metka_Chart1=$009900
Color_Planets_Metka_Chart2=$990000
Color_ZodiacColor1=$CCFFCC
Color_ZodiacColor2=$66CC33
Color_ZodiacColor3=$339900
Color_ZodiacColor4=$33FF66
Color_Card_Cusp_Chart1=$0000CC
Color_Second_Wheel_Filler=$CCFFCC
