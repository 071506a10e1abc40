; purple palette: lilacs and violet lines. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$660033
Color_Deg_Metka=$660033
Color_Planets_Metka_Chart1=$660066
Color_Planets_Metka_Chart2=$990000
Color_ZodiacColor1=$FF99FF
Color_ZodiacColor2=$CC6699
Color_ZodiacColor3=$FF3399
Color_ZodiacColor4=$FF99CC
Color_Card_Cusp_Chart1=$990066
Color_Second_Wheel_Filler=$FFCCFF
