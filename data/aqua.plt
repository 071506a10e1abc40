; aqua palette: sea-water cyans and teal lines. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$666600
Color_Deg_Metka=$666600
Color_Planets_Metka_Chart1=$999900
Color_Planets_Metka_Chart2=$990000
Color_ZodiacColor1=$FFFF99
Color_ZodiacColor2=$CCCC00
Color_ZodiacColor3=$FFCC66
Color_ZodiacColor4=$CCFF33
Color_Card_Cusp_Chart1=$993300
Color_Second_Wheel_Filler=$FFFFCC
