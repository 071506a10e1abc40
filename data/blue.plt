; blue palette: blues with navy lines. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$660000
Color_Deg_Metka=$660000
Color_Planets_Metka_Chart1=$CC0000
Color_Planets_Metka_Chart2=$660066
Color_ZodiacColor1=$FFCC99
Color_ZodiacColor2=$CC6666
Color_ZodiacColor3=$CC9933
Color_ZodiacColor4=$FFCC33
Color_Card_Cusp_Chart1=$660000
Color_Second_Wheel_Filler=$FFCCCC
